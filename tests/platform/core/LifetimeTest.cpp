/*
 * Checks who keeps an object alive and what the others see once it is gone. Ref owns, Handle only
 * watches, and an object whose last Ref is dropped counts as dead at once although its memory is
 * freed later. Event and Value build on this: an event skips subscribers whose owner has died, and
 * a value owns or watches depending on what was put into it.
 */
#include <gmock/gmock.h>

#include "platform/core/Event.h"
#include "platform/core/Value.h"
#include "support/Failures.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Fruit : Shared {
    void ripen() { ++ripeness; }
    void ripenBy(int days) { ripeness += days; }
    int ripeness = 0;
};

struct Lemon : Fruit {};

TEST(Handle, TestsFalseAndThrowsOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
    Ref<Fruit> fruit = makeRef<Lemon>();
    const Handle<Fruit> handle = fruit;
    EXPECT_TRUE(handle.as<Lemon>());
    EXPECT_TRUE(fruit == handle);

    fruit = nullptr;
    // Created right after the first object died, so it may take over its slot; the old handle must
    // not take it for its own object.
    const Ref<Fruit> successor = makeRef<Fruit>();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THAT([&] { handle->ripen(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Fruit")));
    EXPECT_THROW(fruit->ripen(), std::runtime_error);
}

TEST(Ref, FreesOnlyAtTheEndOfTheFrame) {
    struct Watched : Shared {
        // Taking and dropping a Ref inside the constructor brings the count back to zero before
        // makeRef holds one. That must not retire the half-built object.
        explicit Watched(bool& freed) : freed(freed) { const Ref<Watched> early = this; }
        ~Watched() override { freed = true; }
        bool& freed;
    };
    bool freed = false;
    Ref<Watched> watched = makeRef<Watched>(freed);
    EXPECT_TRUE(watched->isAlive());
    watched = nullptr;
    EXPECT_FALSE(freed);
    freeRetiredObjects();
    EXPECT_TRUE(freed);
}

TEST(Event, KnowsSubscribersByOwnerAndFunction) {
    Fruit a, b;
    Event<int> sunshine;
    sunshine.add(&a, &Fruit::ripenBy);
    // The same owner and function count once, so a gains 10 from ripenBy and 1 from ripen; a
    // double entry would give 21.
    sunshine.add(&a, &Fruit::ripenBy);
    sunshine.add(&a, &Fruit::ripen);
    sunshine.add(&b, &Fruit::ripenBy);
    sunshine.remove(&b, &Fruit::ripenBy);
    sunshine.raise(10);
    EXPECT_EQ(a.ripeness, 11);
    EXPECT_EQ(b.ripeness, 0);
}

TEST(Event, RaisesOverASnapshotSkipsTheDeadAndSurvivesAThrow) {
    Event<> event;
    std::vector<int> calls;
    Ref<Fruit> doomed = makeRef<Fruit>();
    // While the event is being raised, this subscriber clears it, adds another, kills the next
    // one's owner and throws. The raise still works from the list it started with: 2 is skipped
    // because its owner is dead, 3 is called, and 4 came too late.
    event.add(forever, [&] {
        event.clear();
        event.add(forever, [&] { calls.push_back(4); });
        doomed = nullptr;
        fail("sour");
    });
    event.add(doomed.get(), [&] { calls.push_back(2); });
    event.add(forever, [&] { calls.push_back(3); });

    const support::ExpectFailure sour("sour");
    event.raise();
    EXPECT_THAT(calls, ElementsAre(3));
}

TEST(Value, KeepsItsKind) {
    EXPECT_TRUE(Value("text").is<std::string>());
    EXPECT_TRUE(Value(false).is<bool>());
    EXPECT_FALSE(Value(0).isNone());
    // Kinds are matched exactly: an int16 is not an int, and the two differ even when both hold 3.
    // toInt converts between integer kinds but refuses a bool.
    EXPECT_FALSE(Value(int16_t{3}).is<int>());
    EXPECT_FALSE(Value(int16_t{3}) == Value(3));
    EXPECT_EQ(Value(uint8_t{200}).toInt(), 200);
    EXPECT_THROW(Value(true).toInt(), std::runtime_error);
    // A null Ref and an empty Action count as no value, unlike the number 0 above.
    EXPECT_TRUE(Value(Ref<Fruit>()).isNone());
    EXPECT_TRUE(Value(Action()).isNone());
    EXPECT_TRUE(Value(Action(forever, [] {})).is<Action>());
    EXPECT_EQ(Value(std::vector{1, 2}).as<std::vector<int>>().size(), 2u);
}

TEST(Value, OwnsARefButNotAHandle) {
    // Nothing else holds the Lemon, so it lives only if the value owns it.
    const Value owning = makeRef<Lemon>();
    EXPECT_TRUE(owning.ref<Fruit>());

    Ref<Fruit> fruit = makeRef<Fruit>();
    const Value watching = Handle<Fruit>(fruit);
    // A handle of the wrong type comes back empty rather than throwing.
    EXPECT_FALSE(watching.handle<Lemon>());
    EXPECT_TRUE(watching.handle<Fruit>());
    fruit = nullptr;
    EXPECT_FALSE(watching.handle<Fruit>());
}

}  // namespace
}  // namespace platform
