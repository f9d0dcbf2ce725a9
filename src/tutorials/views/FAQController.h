#pragma once

#include <memory>

#include "tutorials/progress/FAQ.h"

namespace ferrowind {

/// Walks the tutorial's step table.
class FAQController {
public:
    /// Never null: an empty step, with the id 0, while none is running.
    static std::shared_ptr<FAQ> GetCurrentFAQ() { return _currentFAQ; }
    static TUTOR_MAIN GetCurrentFAQType() { return _currentFAQ->TutorNumber(); }

    static inline std::shared_ptr<FAQ> _currentFAQ = std::make_shared<FAQ>();
};

}  // namespace ferrowind
