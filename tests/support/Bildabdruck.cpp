#include "support/Bildabdruck.h"

#include <QPainter>
#include <algorithm>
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
    const QImage deckung = form.scaled(Raster, Raster, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int i = 0; i < Raster * Raster; ++i)
        m_deckung[size_t(i)] = 1 - float(deckung.pixelColor(i % Raster, i / Raster).redF());

    // The lines: the steepest change of any colour channel (Sobel) at twice
    // the grid's resolution, summed per cell and scaled to a mean of 1, so
    // that only where the lines lie counts, not how strong they are.
    constexpr int Fein = 2 * Raster;
    const QImage klein = farbig.scaled(Fein, Fein, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto kanal = [&klein](int x, int y, int k) {
        const QRgb c = klein.pixel(std::clamp(x, 0, Fein - 1), std::clamp(y, 0, Fein - 1));
        return (k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c)) / 255.0;
    };
    std::array<double, Raster * Raster> linien{};
    double summe = 0;
    for (int y = 0; y < Fein; ++y)
        for (int x = 0; x < Fein; ++x) {
            double stärke = 0;
            for (int k = 0; k < 3; ++k) {
                const auto w = [&](int dx, int dy) { return kanal(x + dx, y + dy, k); };
                const double gx = w(1, -1) + 2 * w(1, 0) + w(1, 1) - w(-1, -1) - 2 * w(-1, 0) - w(-1, 1);
                const double gy = w(-1, 1) + 2 * w(0, 1) + w(1, 1) - w(-1, -1) - 2 * w(0, -1) - w(1, -1);
                stärke = std::max(stärke, std::hypot(gx, gy));
            }
            linien[size_t(y / 2 * Raster + x / 2)] += stärke;
            summe += stärke;
        }
    for (size_t i = 0; i < linien.size(); ++i)
        m_linien[i] = summe > 0 ? float(linien[i] / summe * double(linien.size())) : 0;
}

namespace {

template <size_t N>
double mittlererAbstand(const std::array<float, N>& a, const std::array<float, N>& b)
{
    double summe = 0;
    for (size_t i = 0; i < N; ++i)
        summe += std::abs(a[i] - b[i]);
    return summe / double(N);
}

} // namespace

double Bildabdruck::formabstand(const Bildabdruck& anderer) const
{
    return mittlererAbstand(m_deckung, anderer.m_deckung);
}

double Bildabdruck::linienabstand(const Bildabdruck& anderer) const
{
    return mittlererAbstand(m_linien, anderer.m_linien);
}

} // namespace kh
