/*
 * Decides whether a balance covers a price and runs a purchase's two callbacks in order. The
 * public overloads for doubles and whole numbers share the templates below, so both follow the
 * same steps.
 */
#include "state/wallet/Spending.h"

#include "engine/base/Log.h"

namespace ferrowind::Spending {
namespace {

// Two type parameters let a whole balance be logged beside a fractional price. The constant false
// lets a caller return the refusal directly.
template <class Held, class Price>
bool RefuseIn(std::string_view stock, Held held, Price price) {
    Log::Warning("A spend of {} {} was refused: only {} is held, and nothing was taken", price, stock, held);
    return false;
}

// One Amount type for both numbers picks the matching Covers without converting either.
template <class Amount>
bool PayIn(std::string_view stock, Amount held, Amount price, const Action& deliver, const Action& take) {
    if (!Covers(held, price)) return RefuseIn(stock, held, price);
    if (deliver) deliver();
    take();
    return true;
}

}  // namespace

bool Covers(double held, double price) {
    // An exact match is enough, and a NaN on either side is refused.
    return price <= held;
}

bool Covers(std::int64_t held, std::int64_t price) {
    return price <= held;
}

bool Refuse(std::string_view stock, double held, double price) {
    return RefuseIn(stock, held, price);
}

bool Refuse(std::string_view stock, std::int64_t held, double price) {
    return RefuseIn(stock, held, price);
}

bool Pay(std::string_view stock, double held, double price, const Action& deliver, const Action& take) {
    return PayIn(stock, held, price, deliver, take);
}

bool Pay(std::string_view stock, std::int64_t held, std::int64_t price, const Action& deliver, const Action& take) {
    return PayIn(stock, held, price, deliver, take);
}

}  // namespace ferrowind::Spending
