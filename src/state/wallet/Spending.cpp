#include "state/wallet/Spending.h"

#include "engine/base/Log.h"

namespace ferrowind::Spending {

bool Covers(double held, double price) {
    return price <= held;
}

bool Refuse(std::string_view stock, double held, double price) {
    Log::Warning("A spend of {} {} was refused: only {} is held, and nothing was taken", price, stock, held);
    return false;
}

bool Pay(std::string_view stock, double held, double price, const Action& deliver, const Action& take) {
    if (!Covers(held, price)) return Refuse(stock, held, price);
    if (deliver) deliver();
    take();
    return true;
}

}  // namespace ferrowind::Spending
