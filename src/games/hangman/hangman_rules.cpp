/*
 * Masks and uncovers the hidden word letter by letter, spaces it for the word label, finds the
 * point size that fits it, picks the ending text and builds the transform that leans the man's
 * drawing into each swing frame. None of the functions keeps state of its own: the screen holds
 * the word and the misses and passes them in.
 */
#include "hangman_rules.h"

#include "vocabulary/letter_forms.h"

#include <QCoreApplication>
#include <QLineF>

#include <cmath>

namespace hangman {

namespace {

// Only the ASCII letters count, so accented letters, blanks and punctuation pass through
// maskedWord uncovered.
bool isPlainLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

QString maskedWord(const QString& hangWord)
{
    QString shown = hangWord;
    for (QChar& c : shown)
        if (isPlainLetter(c))
            c = u'-';
    return shown;
}

bool revealLetter(const QString& hangWord, QString& shownWord, int letterCode)
{
    bool found = false;
    for (qsizetype i = 0; i < hangWord.size(); ++i) {
        const char16_t c = hangWord[i].unicode();
        // A capital code uncovers both forms: 65 uncovers every 'A' and every 'a'. `shownWord` is
        // indexed with `hangWord`'s positions, so it must be at least as long, as maskedWord's
        // copy is.
        if (c == letterCode || c == smallCode(letterCode)) {
            shownWord[i] = hangWord[i];
            found = true;
        }
    }
    return found;
}

GameEnding ending(bool hanged)
{
    return {.detail = hanged ? QStringLiteral("Hai perso !") : QStringLiteral("Hai vinto !"),
            .detailTip = hanged ? QCoreApplication::translate("Hangman", " You lose ! ")
                                : QCoreApplication::translate("Hangman", " You win ! "),
            .effect = hanged ? QStringLiteral("laugh.wav") : QStringLiteral("success.wav")};
}

QString spacedWord(const QString& shownWord)
{
    QString spaced;
    spaced.reserve(2 * shownWord.size());
    for (QChar c : shownWord) {
        spaced += c;
        spaced += u' ';
    }
    return spaced;
}

int fittingPoints(const std::function<int(int points)>& widthTwAt)
{
    int points = largestWordPoints;
    // The size drops one point per trial: if the widths at 20 and 19 reach 8415 twips and the
    // width at 18 does not, the result is 18.
    while (points > 1 && widthTwAt(points) >= wordLabelWidthTw)
        --points;
    return points;
}

QTransform leaningFigure(int frame)
{
    const Stroke& body = bodyStrokes[0];
    const QPoint origin = manFrames[frame].topLeft();
    // The target body line, moved from gallows-panel twips into this frame's own twips.
    const QLineF target(bodiesOnGallows[frame].from - origin, bodiesOnGallows[frame].to - origin);
    const QLineF own(body.from, body.to);
    // Qt applies these steps to a point in reverse order: move the neck to the origin, scale,
    // turn, then move it onto the target's neck.
    QTransform t;
    t.translate(target.p1().x(), target.p1().y());
    // Qt turns clockwise on screen for a positive angle; the body hangs straight down at 0.
    t.rotateRadians(std::atan2(-target.dx(), target.dy()));
    // Frame 1's target runs (840,360) to (780,960), about 603 twips long against 600, so the
    // figure grows by about 0.5 %.
    t.scale(target.length() / own.length(), target.length() / own.length());
    t.translate(-own.p1().x(), -own.p1().y());
    return t;
}

}  // namespace hangman
