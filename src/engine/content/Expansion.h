#pragma once

#include "engine/content/Element.h"

namespace ferrowind {

/// Works out the parameters, conditions, repeats and nested templates below an element, leaving plain nodes and
/// components. `docs/content.md` describes the language. Throws `ContentError`.
Element Expand(const Element& source);

}  // namespace ferrowind
