#include "readme_viewer.h"

#include "ui.h"

#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <vector>

namespace {

// The size of the picture `name` as the viewer loads it; empty when it cannot be read.
QSize pictureSize(QTextBrowser* text, const QString& name)
{
    const QVariant loaded = text->loadResource(QTextDocument::ImageResource, QUrl(name));
    if (loaded.canConvert<QImage>())
        return loaded.value<QImage>().size();
    return QImage::fromData(loaded.toByteArray()).size();
}

// Pictures wider than their place are drawn at its width, so the page never scrolls sideways:
// the place is the page, or one column's share of it in a table (the screenshots sit two to a
// row). The vertical scroll bar's width is kept free whether or not the page needs it.
void fitPictures(QTextBrowser* text)
{
    QTextDocument* document = text->document();
    const qreal pageWidth = text->width() - 2 * text->frameWidth() - text->verticalScrollBar()->sizeHint().width() -
                            2 * document->documentMargin();
    struct Fitted {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Fitted> fitted;  // changed after the walk, which a change of format would upset
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        qreal room = pageWidth;
        if (const QTextTable* table = QTextCursor(block).currentTable()) {
            const QTextTableFormat format = table->format();
            const int columns = table->columns();
            room = (pageWidth - (columns + 1) * (format.cellSpacing() + 2 * format.border())) / columns -
                   2 * format.cellPadding();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            const QSize natural = pictureSize(text, picture.name());
            if (natural.isEmpty() || natural.width() <= room)
                continue;
            picture.setWidth(room);
            picture.setHeight(room * natural.height() / natural.width());
            fitted.push_back({fragment.position(), fragment.length(), picture});
        }
    }
    for (const Fitted& f : fitted) {
        QTextCursor cursor(document);
        cursor.setPosition(f.position);
        cursor.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(f.format);
    }
}

}  // namespace

ReadmeViewer::ReadmeViewer(App& app) : AppForm(app, Kind::Dialog, tr("Read me"), 9600, 7800, Qt::white)
{
    text = new QTextBrowser(this);
    text->setOpenLinks(false);  // the viewer shows the file and nothing else
    text->setFont(makeFont({.points = 11}));
    twips::setRect(text, {120, 120, 9360, 6720});
    text->setAccessibleName(QStringLiteral("README"));
    ComClose = makeButton(this, tr("Close"), {8040, 7020, 1455, 615}, ui::buttonColour);
    connect(ComClose, &QPushButton::clicked, this, &QWidget::hide);
}

void ReadmeViewer::open(const QString& path)
{
    if (isVisible())
        return;  // a second failed opening while the file is up has nothing new to show
    // Pictures the file names by a relative path, as its screenshots, lie beside it.
    text->setSearchPaths({QFileInfo(path).absolutePath()});
    QFile file(path);
    // Only a plain file: a pipe or device could keep the program waiting.
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        text->setMarkdown(QString::fromUtf8(file.read(maxBytes)));
        fitPictures(text);
    } else {
        text->setPlainText(tr("The file %1 could not be read.").arg(QFileInfo(path).fileName()));
    }
    ComClose->setFocus();
    showModal();
}
