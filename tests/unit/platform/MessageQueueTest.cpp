#include "platform/MessageQueue.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class MessageQueueTest : public ::testing::Test {
protected:
    // ResetScreen runs before the windows are made so each test starts with only these two. Both
    // windows share one rectangle because only their handles matter to these tests.
    void SetUp() override {
        ResetScreen();
        Editor = CreateStandInWindow(Rect{0, 0, 10, 10});
        Other = CreateStandInWindow(Rect{0, 0, 10, 10});
    }
    void TearDown() override { ResetScreen(); }

    WindowHandle Editor = 0;
    WindowHandle Other = 0;
};

TEST_F(MessageQueueTest, PeeksPerWindowInPostingOrderWithAndWithoutRemoval) {
    ASSERT_TRUE(PostWindowMessage(Other, UserMessage, 1, 2));
    ASSERT_TRUE(PostKeyPress(Editor, 'A'));
    ASSERT_TRUE(PostKeyPress(Editor, EscapeKey));

    // Looking without removal leaves the message for the next look.
    EXPECT_EQ(PeekWindowMessage(Editor, false)->WParam, 'A');
    // The removing peek returns the same 'A' that the non-removing peek just saw, and the Escape
    // comes next in posting order.
    EXPECT_EQ(PeekWindowMessage(Editor, true)->WParam, 'A');
    const auto escape = PeekWindowMessage(Editor, true);
    ASSERT_TRUE(escape);
    EXPECT_TRUE(IsEscapeKeyDown(*escape));
    EXPECT_FALSE(PeekWindowMessage(Editor, true));

    // Window 0 looks at every window of the thread.
    EXPECT_EQ(PeekWindowMessage(0, false), (WindowMessage{Other, UserMessage, 1, 2}));
}

TEST_F(MessageQueueTest, EscapeIsTakenFromAnywhereInTheQueueAndAlone) {
    ASSERT_TRUE(PostWindowMessage(Editor, UserMessage, 1, 2));
    ASSERT_TRUE(PostKeyPress(Other, EscapeKey));
    ASSERT_TRUE(PostKeyPress(Editor, 'A'));
    ASSERT_TRUE(PostKeyPress(Editor, EscapeKey));
    ASSERT_TRUE(PostKeyPress(Editor, 'B'));

    // The editor's Escape is taken even though a user message and 'A' come before it. The Other
    // window's earlier Escape is passed over, and the messages around the taken one stay in order,
    // as the peeks below show.
    EXPECT_TRUE(TakeEscapeKeyDown(Editor));
    EXPECT_FALSE(TakeEscapeKeyDown(Editor)) << "the other window's Escape is not the editor's";
    EXPECT_EQ(PeekWindowMessage(Editor, true), (WindowMessage{Editor, UserMessage, 1, 2}));
    EXPECT_EQ(PeekWindowMessage(Editor, true)->WParam, 'A');
    EXPECT_EQ(PeekWindowMessage(Editor, true)->WParam, 'B');
    // Once the editor's messages are drained, only Other's Escape remains, so taking it through
    // window 0 empties the whole queue.
    EXPECT_TRUE(TakeEscapeKeyDown(0)) << "window 0 looks at every window";
    EXPECT_FALSE(PeekWindowMessage(0, false));
}

TEST_F(MessageQueueTest, OnlyAKeyDownOfEscapeIsEscape) {
    EXPECT_TRUE(IsEscapeKeyDown({Editor, KeyDownMessage, EscapeKey, 0}));
    EXPECT_FALSE(IsEscapeKeyDown({Editor, KeyDownMessage, 'Q', 0}));
    EXPECT_FALSE(IsEscapeKeyDown({Editor, UserMessage, EscapeKey, 0}));
}

TEST_F(MessageQueueTest, AWindowThatDoesNotExistHasNoQueue) {
    // 0xDEAD was never created, so posting to it fails. Destroying Editor afterwards drops its
    // queued Escape along with the window.
    EXPECT_FALSE(PostWindowMessage(0xDEAD, UserMessage, 0, 0));
    ASSERT_TRUE(PostKeyPress(Editor, EscapeKey));
    DestroyStandInWindow(Editor);
    EXPECT_FALSE(PeekWindowMessage(0, false)) << "a destroyed window's messages go with it";
}

} // namespace
} // namespace platform
