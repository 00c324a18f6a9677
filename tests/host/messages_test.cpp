/*
 * Checks the queue that carries host messages to the game. setGooPlayMessage() appends a kind and
 * a value, and getMessage() moves the oldest pair into the global ex_cMsg. A kind of 0 there means
 * that the queue was empty, so readers have to test ex_cMsg[0] before using the value.
 */
#include "host/host_callbacks.h"
#include "host/messages.h"
#include "state/player_state.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class MessageQueue : public ::testing::Test {
protected:
    void SetUp() override {
        clearMessages();
        reset_player_state();
    }
    void TearDown() override { clearMessages(); }
};

TEST_F(MessageQueue, MessagesAreTakenOnePerCallInOrder) {
    setGooPlayMessage(103, 1);
    setGooPlayMessage(103, 0);
    EXPECT_EQ(getMessageCount(), 2);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], 103);
    EXPECT_EQ(ex_cMsg[1], 1);
    EXPECT_EQ(getMessageCount(), 1);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], 103);
    EXPECT_EQ(ex_cMsg[1], 0);
    EXPECT_EQ(getMessageCount(), 0);
}

TEST_F(MessageQueue, TakingFromAnEmptyQueueClearsOnlyTheKind) {
    ex_cMsg[0] = 103;
    ex_cMsg[1] = 1;
    getMessage();
    EXPECT_EQ(ex_cMsg[0], 0);
    EXPECT_EQ(ex_cMsg[1], 1);
}

TEST_F(MessageQueue, HostMessagesKeepTheLowEightBits) {
    // 103 + 256 = 359 keeps 103 in its low byte, and 0x101 keeps 1. The bytes are signed, so 255
    // reads back as -1.
    setGooPlayMessage(103 + 256, 0x101);
    setGooPlayMessage(-1, 255);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], 103);
    EXPECT_EQ(ex_cMsg[1], 1);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], -1);
    EXPECT_EQ(ex_cMsg[1], -1);
}

// Several host threads append while the frame thread takes: every message arrives once, and each thread's
// messages arrive in the order it sent them.
TEST_F(MessageQueue, ConcurrentAppendsAreNeitherLostNorReordered) {
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 2000;
    std::atomic<bool> go{false};
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([p, &go] {
            // The threads wait for the flag so that they append at the same time instead of one
            // after another as they are created.
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int n = 0; n < kPerProducer; ++n) {
                // Kinds start at 1 because 0 is what getMessage() leaves when there is nothing to
                // take.
                setGooPlayMessage(p + 1, n); // the value wraps every 256 messages
            }
        });
    }
    go = true;
    // Holds the next value expected from each producer, indexed by kind; entry 0 stays unused.
    std::vector<int> nextOf(kProducers + 1, 0);
    int taken = 0;
    bool ordered = true;
    while (taken < kProducers * kPerProducer) {
        getMessage();
        if (ex_cMsg[0] == 0) {
            std::this_thread::yield();
            continue;
        }
        int producer = ex_cMsg[0];
        ASSERT_GE(producer, 1);
        ASSERT_LE(producer, kProducers);
        // The value comes back as a signed byte: 200 is stored as -56, and the cast turns it into
        // 200 again before it is compared with the low eight bits of the count.
        if (static_cast<std::uint8_t>(ex_cMsg[1]) != (nextOf[producer] & 0xFF)) {
            ordered = false;
        }
        ++nextOf[producer];
        ++taken;
    }
    for (std::thread& t : producers) {
        t.join();
    }
    EXPECT_TRUE(ordered);
    for (int p = 1; p <= kProducers; ++p) {
        EXPECT_EQ(nextOf[p], kPerProducer);
    }
    EXPECT_EQ(getMessageCount(), 0);
}

} // namespace
