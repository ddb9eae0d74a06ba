/*
 * Applies the answer field's editing rules as plain functions over a Field (text plus caret) and
 * the solution. Each input handler looks at the solution's character at or before the caret to
 * decide whether to write, gap or only step over it, then moves the caret. buildMask makes the
 * starting field, and remask with caretToFirstGap prepare it again after a wrong answer. Every
 * write replaces exactly one character, so the text keeps the solution's length, which the
 * functions rely on when they index the solution with the field's caret.
 */
#include "answer_field.h"

#include "vocabulary/letter_forms.h"

#include <array>

namespace answer {

namespace {

bool isSmallLetter(int c)
{
    // Small means plain or accented; onScreenLetter uses it to turn the keyboard's capital into a
    // small letter where the word has one.
    return isPlainSmall(c) || isAccentedSmall(c);
}

int code(QChar c)
{
    return c.unicode();
}

// The word's character just after the caret.
int expected(const Field& field, const QString& solution)
{
    // Precondition: the caret is before the end, so callers test atEnd first; the field's text and
    // the solution have the same length.
    return code(solution[field.caret]);
}

bool atEnd(const Field& field)
{
    return field.caret >= field.text.size();
}

}  // namespace

bool isLetter(int c)
{
    // Every code from 192 to 255 counts as a letter, capital or small.
    return isPlainCapital(c) || isPlainSmall(c) || (c >= 192 && c <= 255);
}

Field buildMask(const QString& solution)
{
    Field field;
    field.text = solution;
    for (QChar& c : field.text)
        if (isLetter(code(c)))
            c = gap;
    // In capitals no article matches, and the article is a gap like the rest.
    if (const QString article = articlePrefix(solution); !article.isEmpty()) {
        field.text.replace(0, article.size(), article);
        field.caret = int(article.size());
    }
    return field;
}

Feedback keyDown(Field& field, const QString& solution, int keyCode)
{
    const int end = int(field.text.size());
    switch (keyCode) {
        case End:
            field.caret = end;
            break;
        case Home:
            field.caret = 0;
            break;
        case Left:
        case Up:
            if (field.caret > 0)
                --field.caret;
            break;
        case Right:
        case Down:
            if (field.caret < end)
                ++field.caret;
            break;
        case Delete:
            if (atEnd(field))
                return Feedback::Beep;
            // At caret 0 whatever stands there becomes a gap; elsewhere only places where the word
            // has a letter do, and separators stay. The caret moves on either way, like a forward
            // Backspace.
            if (field.caret == 0 || isLetter(expected(field, solution)))
                field.text[field.caret] = gap;
            ++field.caret;
            break;
        default:
            break;
    }
    return Feedback::None;
}

Feedback keyPress(Field& field, const QString& solution, int k)
{
    // Backspace gaps the character before the caret when the word has a letter there (or when the
    // caret is at the end) and moves back one; at the start it only beeps.
    if (k == 8) {
        if (field.caret == 0)
            return Feedback::Beep;
        if (atEnd(field) || isLetter(code(solution[field.caret - 1])))
            field.text[field.caret - 1] = gap;
        --field.caret;
        return Feedback::None;
    }
    if (atEnd(field))
        return Feedback::None;  // the line is full
    const int e = expected(field, solution);
    // A separator is accepted only where the word has that same separator, so typing a space at a
    // space is fine but a hyphen at a letter beeps.
    if (k != e && !isLetter(k))
        return Feedback::Beep;
    k = matchCase(k, e);
    // A wrong letter is still written at a letter place, since the answer is judged only on
    // submit.
    if (k == e || isLetter(e))
        field.text[field.caret] = QChar(k);
    // Otherwise a letter where the word has a separator: the caret steps over it.
    ++field.caret;
    return Feedback::None;
}

void onScreenLetter(Field& field, const QString& solution, int k)
{
    if (atEnd(field))
        return;
    const int e = expected(field, solution);
    // On-screen keys send capitals 65..90; where the word has a small letter, as "g" under "G",
    // the small form is written.
    if (isSmallLetter(e))
        k = smallCode(k);
    if (isLetter(e))
        field.text[field.caret] = QChar(k);
    ++field.caret;
}

Feedback accentButton(Field& field, const QString& solution, int a)
{
    if (atEnd(field))
        return Feedback::None;
    const int e = expected(field, solution);
    Feedback feedback = Feedback::None;
    // The expected character is a separator when its code is below 'A' or between 'Z' and 'a'; the
    // refused accent still moves the caret past it.
    if (e < 'A' || (e > 'Z' && e < 'a'))
        feedback = Feedback::Beep;
    else
        field.text[field.caret] = QChar(isPlainCapital(e) || isAccentedCapital(e) ? capitalCode(a) : a);
    ++field.caret;
    return feedback;
}

void remask(Field& field, const QString& solution)
{
    // Positions already equal to the solution stay; any other becomes a gap where the word has a
    // letter, or gets the word's separator back.
    for (qsizetype i = 0; i < field.text.size(); ++i)
        if (field.text[i] != solution[i])
            field.text[i] = isLetter(code(solution[i])) ? gap : solution[i];
}

void caretToFirstGap(Field& field)
{
    // indexOf gives -1 when no gap is left, and then the caret stays where it is.
    if (const qsizetype first = field.text.indexOf(gap); first >= 0)
        field.caret = int(first);
}

}  // namespace answer
