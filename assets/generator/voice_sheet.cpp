/*
 * Measures where a word's pitch peaks against its main stressed syllable, and draws a review image
 * of a topic's words. measureWaveAccent takes the syllable's span from stressedSyllable and scans
 * the pitch track for the highest median of three voiced frames that fall in a vowel. voiceSheet
 * calls it for each word and draws one row per word: vowel bands, the waveform, pitch dots with
 * the peak ringed, and the trim lines. All rows share one time axis scaled to the longest
 * recording. Each row's caption also carries accentProblem's text for the word's segments.
 */
#include "voice_sheet.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace rz::assets {

namespace {

// The main stressed syllable's span in seconds.
QPair<double, double> stressedSyllable(const SpokenText& said)
{
    // mainVowel gives -1 when no content word has a stressed vowel; the span is then 0..0, which
    // measureWaveAccent never counts as holding the peak.
    const qsizetype main = said.mainVowel();
    if (main < 0)
        return {0, 0};
    // Starts from the vowel's own span and widens it to every segment with the same syllable
    // number, so the syllable's consonants count too. Example: t at 0.10–0.15 and a1 at 0.15–0.30
    // in one syllable give 0.10–0.30.
    double start = said.segments[main].start, end = said.segments[main].end;
    for (const SpokenSegment& s : said.segments)
        if (s.syllable == said.segments[main].syllable) {
            start = std::min(start, s.start);
            end = std::max(end, s.end);
        }
    return {start, end};
}

}  // namespace

WaveAccent measureWaveAccent(const SpokenText& said, const PitchTrack& track)
{
    WaveAccent accent;
    std::tie(accent.syllableStart, accent.syllableEnd) = stressedSyllable(said);
    // The vowels' pitch only: the burst of a final t can look periodic for a few frames. A
    // frame counts where its neighbours are voiced too; the median of the three stands for it,
    // so one octave slip of the tracker cannot make a peak.
    auto inVowel = [&](double t) {
        for (const SpokenSegment& s : said.segments)
            if (s.isVowel() && t >= s.start && t <= s.end)
                return true;
        return false;
    };
    // Starts at 1 and stops one frame short of the end so every frame has both neighbours. A track
    // of fewer than three frames finds no peak and leaves peakTime at -1 and peakHz at 0.
    for (qsizetype f = 1; f + 1 < track.hz.size(); ++f) {
        if (!inVowel(track.timeOf(f)))
            continue;
        double three[3] = {track.hz[f - 1], track.hz[f], track.hz[f + 1]};
        // A value of zero or below marks an unvoiced frame; one such frame in the trio drops the
        // middle frame.
        if (three[0] <= 0 || three[1] <= 0 || three[2] <= 0)
            continue;
        // Once the three are sorted, three[1] is the median. Example: 180, 360, 185 Hz gives 185,
        // so a lone octave jump in the middle frame cannot become the peak.
        std::sort(three, three + 3);
        // Strictly greater, so among equal medians the earliest frame keeps the peak.
        if (three[1] > accent.peakHz) {
            accent.peakHz = three[1];
            accent.peakTime = track.timeOf(f);
        }
    }
    // The span must be non-empty, so a word without a main vowel (span 0..0) never reports its
    // peak as inside.
    accent.peakInStressedSyllable = accent.peakTime >= accent.syllableStart && accent.peakTime <= accent.syllableEnd &&
                                    accent.syllableEnd > accent.syllableStart;
    return accent;
}

QImage voiceSheet(const QString& title, const QList<WordVoice>& words)
{
    // Sizes in pixels. lowHz..highHz is the pitch range that yOf maps onto a row's height.
    constexpr int width = 1100, rowHeight = 170, top = 50, left = 60;
    constexpr double lowHz = 120, highHz = 320;
    // Height grows by one row per word; an empty list gives a 60-pixel image holding only the
    // title.
    QImage image(width, top + rowHeight * int(words.size()) + 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(10, 8, width - 20, 34), Qt::AlignLeft | Qt::AlignVCenter,
               title + QStringLiteral("   (vowels grey, stressed orange, pitch blue %1-%2 Hz, trim green)")
                           .arg(lowHz)
                           .arg(highHz));
    font.setPixelSize(12);
    font.setBold(false);
    p.setFont(font);
    // The 0.5 s floor keeps xOf from dividing by zero and stops very short words from being
    // stretched over the whole width.
    double longest = 0.5;
    for (const WordVoice& w : words)
        longest = std::max(longest, w.pcm.seconds());
    const double plotWidth = width - left - 20;
    // Example: with longest 1.0 s and plotWidth 1020, 0.25 s lands at x = 60 + 255 = 315.
    auto xOf = [&](double seconds) { return left + seconds / longest * plotWidth; };
    for (qsizetype r = 0; r < words.size(); ++r) {
        const WordVoice& w = words[r];
        // The row leaves its last 30 pixels free for the caption drawn just below it.
        const QRectF row(left, top + r * rowHeight, plotWidth, rowHeight - 30);
        const WaveAccent accent = measureWaveAccent(w.said, w.track);
        p.setPen(Qt::black);
        p.drawText(QRectF(10, row.bottom() + 2, width - 20, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1   pitch peak %2 Hz at %3 ms, %4 the stressed syllable   %5")
                       .arg(w.text)
                       .arg(qRound(accent.peakHz))
                       .arg(qRound(accent.peakTime * 1000))
                       .arg(accent.peakInStressedSyllable ? QStringLiteral("in") : QStringLiteral("OUTSIDE"))
                       .arg(accentProblem(w.said)));
        p.fillRect(row, QColor(0xf6, 0xf6, 0xf6));
        // Vowels as bands with their phones; the main stressed one in colour.
        const qsizetype main = w.said.mainVowel();
        for (qsizetype i = 0; i < w.said.segments.size(); ++i) {
            const SpokenSegment& s = w.said.segments[i];
            if (!s.isVowel())
                continue;
            const QRectF band(xOf(s.start), row.top(), xOf(s.end) - xOf(s.start), row.height());
            // The main vowel gets the strong orange, other stressed vowels a pale orange, and
            // unstressed vowels grey.
            const QColor colour = i == main        ? QColor(0xff, 0xb3, 0x47)
                                  : s.isStressed() ? QColor(0xff, 0xe0, 0xb0)
                                                   : QColor(0xdd, 0xdd, 0xdd);
            p.fillRect(band, colour);
            p.setPen(Qt::black);
            p.drawText(band.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("%1\n%2").arg(s.phone).arg(qRound(s.length() * 1000)));
        }
        // The waveform, as the peaks of each pixel column.
        const double mid = row.center().y(), half = row.height() * 0.3;
        p.setPen(QColor(0x55, 0x55, 0x55));
        const qsizetype n = w.pcm.samples.size();
        // Draws one column per pixel up to this word's own end. The range from..to holds the
        // samples the column covers, widened by one so neighbouring columns overlap, and clamped
        // to n. Example: at 16000 Hz, longest 1.0 and plotWidth 1020, column 0 covers samples
        // 0..16.
        for (int x = 0; x < int(xOf(w.pcm.seconds()) - left); ++x) {
            const qsizetype from = qsizetype(x / plotWidth * longest * w.pcm.rate);
            const qsizetype to = std::min(n, qsizetype((x + 1) / plotWidth * longest * w.pcm.rate) + 1);
            // Both extremes start at 0, so every line reaches the centre even when a column's
            // samples are all on one side.
            int lo = 0, hi = 0;
            for (qsizetype i = from; i < to; ++i) {
                lo = std::min(lo, int(w.pcm.samples[i]));
                hi = std::max(hi, int(w.pcm.samples[i]));
            }
            // Dividing by 32768, the 16-bit full scale, puts full level at 30% of the row height
            // each side of the middle; positive samples go up.
            p.drawLine(QPointF(left + x, mid - hi / 32768.0 * half), QPointF(left + x, mid - lo / 32768.0 * half));
        }
        // The pitch track as dots, the peak ringed.
        auto yOf = [&](double hz) { return row.bottom() - (hz - lowHz) / (highHz - lowHz) * row.height(); };
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1f, 0x5f, 0xd0));
        // Unvoiced frames are skipped. Dots outside 120–320 Hz are clamped to the row's edge, so
        // they still show.
        for (qsizetype f = 0; f < w.track.hz.size(); ++f)
            if (w.track.hz[f] > 0)
                p.drawEllipse(QPointF(xOf(w.track.timeOf(f)), std::clamp(yOf(w.track.hz[f]), row.top(), row.bottom())),
                              1.8, 1.8);
        // No ring when no peak was found. Unlike the dots, the ring is not clamped. It is blue
        // when the peak lies in the stressed syllable and red when it does not.
        if (accent.peakTime >= 0) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(accent.peakInStressedSyllable ? QColor(0x1f, 0x5f, 0xd0) : Qt::red, 2));
            p.drawEllipse(QPointF(xOf(accent.peakTime), yOf(accent.peakHz)), 6, 6);
        }
        p.setBrush(Qt::NoBrush);
        // The trim: what was kept of festival's recording, and its speech inside it.
        p.setPen(QPen(QColor(0x2e, 0x9d, 0x3c), 2));
        // Solid lines mark the kept sound's bounds; the dashed ones that follow mark the speech
        // inside it.
        for (const double t : {w.trim.keptFrom, w.trim.keptTo})
            p.drawLine(QPointF(xOf(t), row.top()), QPointF(xOf(t), row.bottom()));
        p.setPen(QPen(QColor(0x2e, 0x9d, 0x3c), 1, Qt::DashLine));
        for (const double t : {w.trim.speechStart, w.trim.speechEnd})
            p.drawLine(QPointF(xOf(t), row.top()), QPointF(xOf(t), row.bottom()));
        p.setPen(QColor(0x2e, 0x9d, 0x3c));
        p.drawText(QRectF(xOf(w.trim.keptTo) + 4, row.top(), 200, 16), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("cut %1 ms | %2 ms")
                       .arg(qRound(w.trim.cutBefore * 1000))
                       .arg(qRound(w.trim.cutAfter * 1000)));
    }
    return image;
}

}  // namespace rz::assets
