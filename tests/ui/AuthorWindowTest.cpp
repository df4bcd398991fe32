// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#include "TableFacts.h"
#include "ui/form/Window.h"
#include "ui/form/WindowBuilder.h"
#include "ui/platform/Text.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using ui::ControlDef;
using ui::Kind;

using ui::ToQString;

// The picture's own size, as its file says it.
QSize PictureSize() {
    const ui::ControlDef& box = ui::windows::AuthorWindow().controls.front();
    // QImageReader takes the size from the image itself without going through the window. A file
    // it cannot read gives an invalid size, which isEmpty() reports as empty.
    return QImageReader(ToQString(box.caption)).size();
}

TEST(AuthorWindowDefinitionTest, OnePictureBoxShowingTheShippedPicture) {
    const ui::WindowDef& definition = ui::windows::AuthorWindow();
    // Fatal on purpose: front() on an empty list is undefined.
    ASSERT_EQ(definition.controls.size(), 1u);
    const ControlDef& box = definition.controls.front();
    EXPECT_EQ(box.kind, Kind::PictureBox);
    EXPECT_TRUE(box.visible);
    EXPECT_TRUE(QFile::exists(ToQString(box.caption))) << "no resource " << box.caption;
    EXPECT_NE(box.handler, nullptr) << "a press on the picture is bound";
}

// Builds and shows a new window for each test and finds its picture label. The assertions in SetUp
// are fatal, so a test body runs only with an exposed window and a label that has a movie; the
// tests use both pointers unchecked.
class AuthorWindowTest : public testing::Test {
protected:
    void SetUp() override {
        window = ui::BuildWindow(ui::windows::AuthorWindow());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        picture = window->controlAs<QLabel>(box.name);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->movie(), nullptr);
    }

    // Initialised when the fixture is constructed, before SetUp runs, so SetUp can look the label
    // up by box.name.
    const ControlDef& box = ui::windows::AuthorWindow().controls.front();
    std::unique_ptr<ui::Window> window;
    QLabel* picture = nullptr;
};

// The box is wider than the window, as drawn, so the border hides its right
// edge; the picture itself shows whole where the border is thin.
TEST_F(AuthorWindowTest, PictureBoxStartsAtTheClientAreaCorner) {
    const ui::WindowDef& definition = ui::windows::AuthorWindow();
    ASSERT_EQ(window->frameGeometry().size(), QSize(definition.width, definition.height))
        << "the outer size";
    EXPECT_EQ(picture->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(picture->geometry(), uitest::TableRect(definition, box));
    EXPECT_GT(picture->width(), window->width()) << "wider than the window, as drawn";
    // The outer size is fixed, so a thicker border leaves a narrower client area. Borders of 2 and
    // 2 add up to 4 and the picture must fit; 8 and 8 add up to 16 and the check is skipped.
    const QMargins frame = window->windowHandle()->frameMargins();
    if (frame.left() + frame.right() <= 4) {
        EXPECT_TRUE(window->rect().contains(QRect(QPoint(0, 0), PictureSize())));
    }
}

TEST_F(AuthorWindowTest, PlaysBothFramesInALoop) {
    QMovie* movie = picture->movie();
    ASSERT_TRUE(movie->isValid());
    EXPECT_EQ(movie->frameCount(), 2);
    EXPECT_EQ(movie->loopCount(), -1) << "loops without end";
    EXPECT_EQ(movie->state(), QMovie::Running);

    // Three seconds a frame; play a hundred times faster to see it go round.
    // (Restart, since the frame already showing keeps its own delay.)
    movie->stop();
    // The speed is in percent: 10000 turns a delay of 3 s into 30 ms.
    movie->setSpeed(10000);
    std::vector<int> frames;
    // Connected before start(), so that the first frame change is recorded too.
    QObject::connect(movie, &QMovie::frameChanged, [&](int frame) { frames.push_back(frame); });
    // True once a 0 follows the first 1: {0, 1} is not enough, {0, 1, 0} is. A movie that stops on
    // its last frame never gets there.
    const auto wrappedAround = [&] {
        const auto second = std::find(frames.begin(), frames.end(), 1);
        return second != frames.end() && std::find(second, frames.end(), 0) != frames.end();
    };
    movie->start();
    // qWaitFor keeps processing events, which the movie's timer needs to advance, and returns as
    // soon as the predicate holds.
    EXPECT_TRUE(QTest::qWaitFor(wrappedAround, 5000)) << frames.size() << " frame changes seen";
}

TEST_F(AuthorWindowTest, ShowsThePictureAtItsOwnSizeFromTheTopLeft) {
    QMovie* movie = picture->movie();
    // Paused so that the frame cannot change between reading it from the movie and grabbing the
    // label.
    movie->setPaused(true);
    ASSERT_TRUE(movie->jumpToFrame(0));
    // Format_RGB32 reads back with alpha 255, so the pixel comparison below is about colour alone.
    const QImage frame = movie->currentImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(PictureSize().isEmpty());
    ASSERT_EQ(frame.size(), PictureSize());
    QApplication::processEvents();
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The label may be larger than the picture but not smaller, or shown.pixel() would be asked
    // for points outside the image.
    ASSERT_GE(shown.width(), PictureSize().width());
    ASSERT_GE(shown.height(), PictureSize().height());
    // Transparent pixels show the window's background, so compare only the
    // picture's own (opaque) pixels.
    const QImage alpha = movie->currentImage().convertToFormat(QImage::Format_ARGB32);
    int compared = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qAlpha(alpha.pixel(x, y)) == 255) {
                ++compared;
                ASSERT_EQ(shown.pixel(x, y), frame.pixel(x, y)) << "at " << x << "," << y;
            }
    // Keeps the loop from passing without comparing much: a 100x50 picture needs at least 2501
    // opaque pixels.
    EXPECT_GT(compared, frame.width() * frame.height() / 2) << "the picture is mostly opaque";
}

TEST_F(AuthorWindowTest, APressOfAnyButtonChangesNothing) {
    const QRect geometry = picture->geometry();
    // Compared after each press, so a window that a press opened or closed would show up.
    const QWidgetList before = QApplication::topLevelWidgets();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(static_cast<int>(button));
        QTest::mouseClick(picture, button, {}, picture->rect().center());
        QTest::mouseDClick(picture, button, {}, picture->rect().topLeft());
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(picture->geometry(), geometry);
        EXPECT_EQ(picture->movie()->state(), QMovie::Running);
        EXPECT_EQ(QApplication::topLevelWidgets(), before);
    }
}

} // namespace
