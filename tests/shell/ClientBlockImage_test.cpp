// The window's fixed layout, drawn, against a reference picture: whatever is
// added around the 720 × 537 block must not move or repaint a pixel inside it.
//
// After an intended change of the block's look, rewrite the reference with
//   REWRIX_WRITE_REFERENCE=1 build/tests/shell/shell_ClientBlockImage_test
// and list the changed pixels in the change's description.

#include "ShellFixtures.h"

#include "shell/FrmMain.h"
#include "toolkit/MessageBox.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

const QString kReferenceDir = QStringLiteral(REWRIX_SOURCE_DIR "/tests/shell/data/");

// The block as it looks after start-up. The browser panes show pages that load
// at their own pace, so their places are painted over in one flat colour.
QImage RenderBlock(FrmMain& w) {
    QWidget* block = w.ClientBlock();
    QImage image = block->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    for (const char* pane : {"WebBrowser1", "WebBrowser2"}) {
        QWidget* window = w.ControlWindow(QLatin1String(pane));
        if (window->isVisibleTo(block)) {
            painter.fillRect(QRect(window->mapTo(block, QPoint(0, 0)), window->size()),
                             Qt::magenta);
        }
    }
    return image;
}

void ExpectReference(const QImage& drawn, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    const QString path = kReferenceDir + name;
    ASSERT_EQ(drawn.size(), QSize(720, 537));
    if (qEnvironmentVariableIsSet("REWRIX_WRITE_REFERENCE")) {
        ASSERT_TRUE(drawn.save(path, "PNG"));
        return;
    }
    QImage reference(path);
    ASSERT_FALSE(reference.isNull()) << path.toStdString();
    reference = reference.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), drawn.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != reference.pixel(x, y)) {
                if (differing++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first differing pixel at (" << first.x() << ", " << first.y()
                            << ")";
}

} // namespace

TEST(ClientBlock, BothPagesAreDrawnAsTheirReferencePictures) {
    shelltest::ProgramDir dir;
    FrmMain w(dir.Settings(1s));
    {
        ScopedMessageBoxRecorder boxes;
        ASSERT_TRUE(w.Form_Load());
    }
    ExpectReference(RenderBlock(w), QStringLiteral("client-block-plain.png"));
    w.lumobutton1_Click();
    ExpectReference(RenderBlock(w), QStringLiteral("client-block-rich.png"));
}
