/*
 * ShowMessageBox is checked on three paths: a scoped recorder, a custom hook and a real modal
 * QMessageBox. While a ScopedMessageBoxRecorder is alive, each box is answered without showing it
 * and kept in Calls(). The newest recorder takes the calls, and once all recorders are gone a hook
 * installed with SetMessageBoxHook receives them. The second test shows a real box and uses a
 * zero-delay timer to read its text, title, icon and buttons, then close it as a user would.
 */
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace rewrix;

namespace {

TEST(MessageBox, ARecorderAnswersAndRecordsEveryBox) {
    {
        ScopedMessageBoxRecorder recorder;
        // Only text and title are passed, so the defaults checked below apply: an Information icon
        // and an Ok button alone, answered with Ok.
        EXPECT_EQ(ShowMessageBox(nullptr,
                                 QString::fromUtf8("词典文件损坏或丢失，请到官网下载完整安装包！"),
                                 QString::fromUtf8("提示")),
                  QMessageBox::Ok);
        // When Yes and No are both offered, the recorder answers Yes.
        EXPECT_EQ(ShowMessageBox(nullptr, "b", "t", QMessageBox::Warning,
                                 QMessageBox::Yes | QMessageBox::No),
                  QMessageBox::Yes);
        ASSERT_EQ(recorder.Calls().size(), 2);
        const MessageBoxCall& first = recorder.Calls()[0];
        EXPECT_EQ(first.text, QString::fromUtf8("词典文件损坏或丢失，请到官网下载完整安装包！"));
        EXPECT_EQ(first.title, QString::fromUtf8("提示"));
        EXPECT_EQ(first.icon, QMessageBox::Information);
        EXPECT_EQ(first.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        {
            // The inner recorder takes this call alone: the outer count goes from 2 to 3 only
            // through "d", so "c" never reaches it.
            ScopedMessageBoxRecorder inner;
            ShowMessageBox(nullptr, "c", "t");
            EXPECT_EQ(inner.Calls().size(), 1);
        }
        ShowMessageBox(nullptr, "d", "t");
        EXPECT_EQ(recorder.Calls().size(), 3);
    }
    // With the recorder gone the real box is back: a custom hook sees it.
    int seen = 0;
    // The hook is set only after both recorders are destroyed, and it is cleared with an empty
    // function at the end so later tests get the real box again.
    SetMessageBoxHook([&](const MessageBoxCall&) {
        ++seen;
        return QMessageBox::Ok;
    });
    ShowMessageBox(nullptr, "e", "t");
    SetMessageBoxHook({});
    EXPECT_EQ(seen, 1);
}

// Without a hook the box is a real modal one; the timer plays the user.
QMessageBox::StandardButton AnswerRealBox(bool byEscape, MessageBoxCall* seen) {
    // ShowMessageBox blocks in the box's own event loop, so a zero-delay timer fires while the box
    // is the active modal widget. If no QMessageBox is modal, the lambda does nothing and seen
    // keeps its default values.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        *seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
        if (byEscape) {
            // Rejecting the box, as Escape does, must still give Ok, as the loop in the test below
            // expects for both ways of closing.
            box->reject();
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    });
    return ShowMessageBox(nullptr, QString::fromUtf8("已成功将文件保存到当前目录下"),
                          QString::fromUtf8("成功提示"));
}

TEST(MessageBox, TheRealBoxShowsTheTitleTextIconAndOk) {
    for (bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        MessageBoxCall seen;
        EXPECT_EQ(AnswerRealBox(byEscape, &seen), QMessageBox::Ok);
        EXPECT_EQ(seen.text, QString::fromUtf8("已成功将文件保存到当前目录下"));
        EXPECT_EQ(seen.title, QString::fromUtf8("成功提示"));
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

} // namespace
