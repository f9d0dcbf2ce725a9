/*
 * Instantiates `Event<>` once, for all users of the header's `extern template`.
 */
#include "engine/base/Event.h"

template class ferrowind::Event<>;
