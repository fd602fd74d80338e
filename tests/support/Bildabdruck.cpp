#include "support/Bildabdruck.h"

#include <QPainter>
#include <cmath>

namespace kh {
namespace {

// The ground: white, or nearly so after a GIF's colours were reduced.
bool grund(QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; }

} // namespace

Bildabdruck::Bildabdruck(const QImage& bild)
{
    QImage weiß(bild.size(), QImage::Format_RGB32);
    weiß.fill(Qt::white);
    QPainter(&weiß).drawImage(0, 0, bild);

    QRect motiv;
    for (int y = 0; y < weiß.height(); ++y)
        for (int x = 0; x < weiß.width(); ++x)
            if (!grund(weiß.pixel(x, y)))
                motiv |= QRect(x, y, 1, 1);
    if (motiv.isEmpty())
        return;

    // The motif centred in a square, in colour and as its black
    // silhouette; smooth scaling averages each cell.
    const int seite = std::max(motiv.width(), motiv.height());
    const QPoint ecke((seite - motiv.width()) / 2, (seite - motiv.height()) / 2);
    QImage farbig(seite, seite, QImage::Format_RGB32), form(seite, seite, QImage::Format_RGB32);
    farbig.fill(Qt::white);
    form.fill(Qt::white);
    for (int y = 0; y < motiv.height(); ++y)
        for (int x = 0; x < motiv.width(); ++x) {
            const QRgb c = weiß.pixel(motiv.left() + x, motiv.top() + y);
            farbig.setPixel(ecke.x() + x, ecke.y() + y, c);
            if (!grund(c))
                form.setPixel(ecke.x() + x, ecke.y() + y, qRgb(0, 0, 0));
        }
    const QImage farbe = farbig.scaled(Raster, Raster, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage deckung = form.scaled(Raster, Raster, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int i = 0; i < Raster * Raster; ++i) {
        m_deckung[size_t(i)] = 1 - float(deckung.pixelColor(i % Raster, i / Raster).redF());
        // The colour without its brightness: the yellow-blue and red-green axes.
        const QColor c = farbe.pixelColor(i % Raster, i / Raster);
        const double hell = 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
        m_farbe[size_t(i)] = {float(c.blueF() - hell), float(c.redF() - hell)};
    }
}

double Bildabdruck::formabstand(const Bildabdruck& anderer) const
{
    double summe = 0;
    for (size_t i = 0; i < m_deckung.size(); ++i)
        summe += std::abs(m_deckung[i] - anderer.m_deckung[i]);
    return summe / double(m_deckung.size());
}

double Bildabdruck::farbabstand(const Bildabdruck& anderer) const
{
    double summe = 0;
    for (size_t i = 0; i < m_farbe.size(); ++i)
        summe += std::hypot(m_farbe[i][0] - anderer.m_farbe[i][0], m_farbe[i][1] - anderer.m_farbe[i][1]);
    return summe / double(m_farbe.size());
}

} // namespace kh
