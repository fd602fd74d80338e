#include "support/Etikettenprobe.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QStyle>

namespace kh {
namespace {

constexpr int Spielraum = 60;

// The bounding box of the pixels drawn with some strength.
QRect tinte(const QImage& bild)
{
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) > 48)
                box |= QRect(x, y, 1, 1);
    return box;
}

QString beschreibung(const QLabel& l, const QRect& inhalt, const QRect& box)
{
    const QString name = l.objectName().isEmpty() ? l.text().left(30) : l.objectName();
    return QStringLiteral("'%1' (%11) in %2: contents %3,%4 %5x%6, ink %7,%8 %9x%10")
        .arg(name, l.window()->metaObject()->className())
        .arg(inhalt.x()).arg(inhalt.y()).arg(inhalt.width()).arg(inhalt.height())
        .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
        .arg(l.font().family());
}

} // namespace

QStringList AbgeschnitteneEtiketten(QWidget& fenster)
{
    QStringList befund;
    // Labels in layouts get their size when the layouts run.
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (w->layout())
            w->layout()->activate();
    if (fenster.layout())
        fenster.layout()->activate();
    for (QLabel* l : fenster.findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const Qt::Alignment lage = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        // Grow on the sides away from the anchor, so the text stays put;
        // wrapped text keeps its width, or it would wrap otherwise.
        int links = 0, rechts = 0, oben = 0, unten = 0;
        if (!l->wordWrap()) {
            links = lage & Qt::AlignLeft ? 0 : Spielraum;
            rechts = lage & Qt::AlignRight ? 0 : Spielraum;
        }
        oben = lage & Qt::AlignTop ? 0 : Spielraum;
        unten = lage & Qt::AlignBottom ? 0 : Spielraum;

        const QRect inhalt = l->contentsRect();
        QLabel probe;
        probe.setAttribute(Qt::WA_DontShowOnScreen);
        probe.setFont(l->font());
        probe.setTextFormat(l->textFormat());
        probe.setAlignment(l->alignment());
        probe.setWordWrap(l->wordWrap());
        probe.setIndent(l->indent());
        probe.setMargin(l->margin());
        probe.setContentsMargins(inhalt.left(), inhalt.top(), l->width() - inhalt.right() - 1,
                                 l->height() - inhalt.bottom() - 1);
        probe.setText(l->text());
        probe.resize(l->width() + links + rechts, l->height() + oben + unten);

        QImage bild(probe.size(), QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        probe.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect box = tinte(bild);
        const QRect erlaubt = inhalt.translated(links, oben);
        if (!box.isEmpty() && !erlaubt.contains(box))
            befund << beschreibung(*l, inhalt, box.translated(-links, -oben));
    }
    return befund;
}

} // namespace kh
