/*
 * Checks the message bus that links senders and listeners by key. A broadcast runs the plain
 * handlers first and then those that take a bundle, on the sender's own call stack, so an error in
 * a handler ends it. Handlers belong to a lifetime token and fall silent when that is cancelled.
 * Most tests add letters to one string, whose order is the order of the calls.
 */
#include "core/bus/Messenger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/Strings.h"

namespace ferrowind {
namespace {

constexpr auto kKey = MessengerKeys::MONEY_CHANGED;

struct MessengerTest : testing::Test {
    // Makes a plain handler, one that takes no bundle. The letter '?' marks handlers that must not
    // be heard.
    Action Note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string heard;
    LifetimeSource first;
    LifetimeSource second;
};

TEST_F(MessengerTest, PlainHandlersRunBeforeBundleHandlersEachInTheOrderAdded) {
    Messenger::AddListener(kKey, first.Token(), [&](const Bundle&) { heard += 'x'; });
    Messenger::AddListener(kKey, first.Token(), Note('a'));
    Messenger::AddListener(kKey, first.Token(), Note('b'));
    Messenger::AddListener(MessengerKeys::DIAMOND_CHANGE, first.Token(), Note('?'));
    Messenger::Broadcast(kKey);
    EXPECT_EQ(heard, "abx");
}

TEST_F(MessengerTest, ChangesDuringABroadcastReachOnlyTheBundleHandlers) {
    // The plain handlers are fixed when the broadcast begins: 'a' still runs after its removal,
    // and the plain one added here does not. The bundle handlers are looked up after them, so the
    // new 'x' runs and the removed one is gone.
    Messenger::AddListener(kKey, first.Token(), [&] {
        Messenger::RemoveListener(kKey, second.Token());
        Messenger::AddListener(kKey, first.Token(), Note('?'));
        Messenger::AddListener(kKey, first.Token(), [&](const Bundle&) { heard += 'x'; });
    });
    Messenger::AddListener(kKey, second.Token(), Note('a'));
    Messenger::AddListener(kKey, second.Token(), [&](const Bundle&) { heard += '?'; });
    Messenger::Broadcast(kKey);
    EXPECT_EQ(heard, "ax");
}

TEST_F(MessengerTest, AHandlerWhoseOwnerHasGoneIsSkippedAtOnce) {
    // Unlike a removal, a cancelled lifetime takes effect within the running broadcast, even for
    // plain handlers.
    Messenger::AddListener(kKey, first.Token(), [&] { second.Cancel(); });
    Messenger::AddListener(kKey, second.Token(), Note('?'));
    Messenger::AddListener(kKey, first.Token(), Note('a'));
    Messenger::Broadcast(kKey);
    EXPECT_EQ(heard, "a");
}

TEST_F(MessengerTest, AnErrorEndsTheBroadcastAndReachesTheSender) {
    Messenger::AddListener(kKey, first.Token(), [] { throw std::runtime_error("broken"); });
    Messenger::AddListener(kKey, first.Token(), Note('?'));
    Messenger::AddListener(kKey, first.Token(), [&](const Bundle&) { heard += '?'; });
    EXPECT_THROW(Messenger::Broadcast(kKey), std::runtime_error);
    EXPECT_EQ(heard, "");
}

TEST_F(MessengerTest, TheTwoTowerKeysAreOneChannel) {
    Messenger::AddListener(MessengerKeys::TOWNCITY_OPEN_DIALOG_STATS_TOWER, first.Token(), Note('a'));
    Messenger::Broadcast(MessengerKeys::TOWNCITY_FLOOR_WAITING_CLICK_GLASS);
    EXPECT_EQ(heard, "a");
}

// A key that shares another's number hears its broadcasts; only the tower's two are meant to.
TEST(MessengerKeysTest, EveryKeyHasAWrittenNumberOfItsOwnButTheTwoTowerKeys) {
    const std::set<std::string_view> towerKeys{"TOWNCITY_FLOOR_WAITING_CLICK_GLASS",
                                               "TOWNCITY_OPEN_DIALOG_STATS_TOWER"};
    std::map<int, std::set<std::string_view>> namesOfNumber;
    for (const auto& [name, value] : EnumTable::Of<MessengerKeys>().Entries()) namesOfNumber[value].insert(name);
    std::vector<std::string> clashes;
    for (const auto& [value, names] : namesOfNumber) {
        // Only this exact pair at 119 is excused; a third name on that number would be listed as a
        // clash.
        if (names.size() == 1 || (value == 119 && names == towerKeys)) continue;
        std::string clash = std::to_string(value) + ":";
        for (const std::string_view name : names) clash += " " + std::string(name);
        clashes.push_back(clash);
    }
    EXPECT_THAT(clashes, testing::IsEmpty());

    std::vector<std::string_view> unnumbered;
    for (const std::string_view key : Split(EnumDeclaration(MessengerKeys{}), ",")) {
        // A key without a written number takes the one after its predecessor's, so inserting a key
        // above it would silently change it.
        if (key.find('=') == std::string_view::npos) unnumbered.push_back(Split(key).front());
    }
    EXPECT_THAT(unnumbered, testing::IsEmpty());
}

TEST_F(MessengerTest, HandlersShareTheSendersBundleButNotAnEmptyOne) {
    for (int twice = 0; twice < 2; ++twice) {
        Messenger::AddListener(kKey, first.Token(), [&](Bundle bundle) {
            heard += std::to_string(bundle.Get<int>(BundleKeys::MONEY));
            bundle.Set(BundleKeys::MONEY, 9);
        });
    }
    Messenger::Broadcast(kKey, Bundle().Set(BundleKeys::MONEY, 4).Set(BundleKeys::MONEY, 5));
    Messenger::Broadcast(kKey);
    // The second Set replaced 4 by 5. The first handler reads 5 and writes 9, which the second
    // reads, as copies of a bundle share their contents. Without a bundle each handler gets its
    // own empty one and reads 0 for the missing key.
    EXPECT_EQ(heard, "5900");
    // The type read must be the very type stored: an int does not widen.
    EXPECT_THROW(Bundle().Set(BundleKeys::MONEY, 5).Get<std::int64_t>(BundleKeys::MONEY), std::bad_any_cast);
}

}  // namespace
}  // namespace ferrowind
