// The Windows message queue: an Escape is taken out of the user's typing and the rest stays as typed.
#include "platform/MessageQueue.h"
#include "platform/win32/Handles.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// One keyboard message as typed: the message kind and its virtual-key or character code.
struct Key {
    UINT Message;
    WPARAM Code;
};

constexpr Key ADown{WM_KEYDOWN, 'A'}, AChar{WM_CHAR, 'a'}, AUp{WM_KEYUP, 'A'}, BDown{WM_KEYDOWN, 'B'};
constexpr Key EscapeDown{WM_KEYDOWN, VK_ESCAPE}, EscapeUp{WM_KEYUP, VK_ESCAPE};

// Typed is posted in order, and Taken says whether TakeEscapeKeyDown should find an Escape. Left
// is what should remain in the queue afterwards, in order.
struct EscapeCase {
    const char* Name;
    std::vector<Key> Typed;
    bool Taken;
    std::vector<Key> Left;
};

class EscapeInTyping : public ::testing::TestWithParam<EscapeCase> {
protected:
    void SetUp() override {
        // A message-only window, whose parent is HWND_MESSAGE, gets a real thread queue without
        // showing anything. FromHwnd turns it into the platform's handle.
        hwnd_ = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        Window = win32::FromHwnd(hwnd_);
    }
    void TearDown() override { DestroyWindow(hwnd_); }

    std::vector<WindowMessage> Messages(const std::vector<Key>& keys) const {
        std::vector<WindowMessage> messages;
        for (const Key& key : keys)
            messages.push_back({Window, key.Message, key.Code, 1});
        return messages;
    }

    std::vector<WindowMessage> Drain() const {
        std::vector<WindowMessage> left;
        // Removes messages one at a time until the window's queue is empty, so the test sees
        // everything left behind.
        while (const auto message = PeekWindowMessage(Window, true))
            left.push_back(*message);
        return left;
    }

    WindowHandle Window = 0;

private:
    HWND hwnd_ = nullptr;
};

TEST_P(EscapeInTyping, IsTakenAloneAndTheOtherKeysStayInTheirOrder) {
    for (const WindowMessage& m : Messages(GetParam().Typed))
        ASSERT_TRUE(PostWindowMessage(m.Window, m.Message, m.WParam, m.LParam));
    // Only the key-down of Escape is taken; its key-up stays where it was in the queue.
    EXPECT_EQ(TakeEscapeKeyDown(Window), GetParam().Taken);
    EXPECT_EQ(Drain(), Messages(GetParam().Left));
}

// In EscapeBehindAnotherKey the Escape key-down is taken from behind A's three messages. Its
// key-up is left between those messages and B's key-down.
INSTANTIATE_TEST_SUITE_P(
    Queues, EscapeInTyping,
    ::testing::Values(EscapeCase{"EscapeInFront", {EscapeDown, EscapeUp, ADown}, true, {EscapeUp, ADown}},
                      EscapeCase{"EscapeBehindAnotherKey",
                                 {ADown, AChar, AUp, EscapeDown, EscapeUp, BDown},
                                 true,
                                 {ADown, AChar, AUp, EscapeUp, BDown}},
                      EscapeCase{"NoEscape", {ADown, AChar, AUp, BDown}, false, {ADown, AChar, AUp, BDown}},
                      EscapeCase{"OnlyTheKeyUpOfEscape", {EscapeUp, ADown}, false, {EscapeUp, ADown}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace platform
