#pragma once

#include <QWidget>

// The images of the jigsaw over the picture: a piece's green cover, a piece's outline, or the
// outline of all twelve. Each is transparent outside what it draws.
class PieceImage : public QWidget {
public:
    enum class Kind { Cover, Outline, AllOutlines };

    // `piece` is 0..11 (unused for all outlines); the image takes its place in the picture box.
    PieceImage(QWidget* pictureBox, Kind kind, int piece = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    int piece_;
};
