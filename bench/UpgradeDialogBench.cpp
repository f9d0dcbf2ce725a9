#include <benchmark/benchmark.h>

#include "core/PlayerState.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "state/wallet/GameUtils.h"
#include "ui/hub/FerrowindDialogsContainer.h"

namespace ferrowind {
namespace {

constexpr float kFrame = 1.0f / 60;

}  // namespace
}  // namespace ferrowind
