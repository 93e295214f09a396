#include "scan/IsaretArama.h"

#include <QCoreApplication>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarama {

double ortanca(std::vector<double> v)
{
    if (v.empty())
        return 0;
    const auto orta = v.begin() + qsizetype(v.size() / 2);
    std::nth_element(v.begin(), orta, v.end());
    return *orta;
}

// Dark, nearly square spots the size of a timing mark, in a band of the
// image. The band's own paper and darkest grey set the threshold, so a pale
// or a dark scan gives the same spots.
//
// A fine scan is looked at in blocks of k x k pixels (their mean): a mark
// stays some pixels across, and the search costs a fraction.
void adaylariBul(const GriResim &gri, int x0, int x1, int k, double beklenenX, double beklenenY,
                 std::vector<QPointF> &adaylar, double &karsitlik)
{
    if (x1 - x0 < 4 * k)
        return;
    cv::Mat bant((gri.yukseklik()) / k, (x1 - x0) / k, CV_8UC1);
    for (int y = 0; y < bant.rows; ++y) {
        uchar *h = bant.ptr<uchar>(y);
        for (int x = 0; x < bant.cols; ++x) {
            int toplam = 0;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx)
                    toplam += gri(x0 + x * k + dx, y * k + dy);
            h[x] = uchar(toplam / (k * k));
        }
    }
    beklenenX /= k;
    beklenenY /= k;

    std::array<qint64, 256> hist{};
    for (int y = 0; y < bant.rows; y += 2) {
        const uchar *s = bant.ptr<uchar>(y);
        for (int x = 0; x < bant.cols; x += 2)
            ++hist[s[x]];
    }
    qint64 toplam = 0;
    for (qint64 h : hist)
        toplam += h;
    auto yuzdelik = [&](double oran) {
        qint64 birikim = 0;
        for (int g = 0; g < 256; ++g) {
            birikim += hist[g];
            if (birikim > oran * toplam)
                return g;
        }
        return 255;
    };
    const int kagit = yuzdelik(0.5);
    const int koyu = yuzdelik(0.002);
    karsitlik = std::max(karsitlik, double(kagit - koyu));
    if (kagit - koyu < 60)
        return;

    cv::Mat ikili, etiketler, olcu, merkezler;
    // Nearer the ink than the paper: a blurred scan joins a mark and the row
    // number a pixel and a half beside it at the middle grey, not here.
    cv::threshold(bant, ikili, koyu + 0.4 * (kagit - koyu), 255, cv::THRESH_BINARY_INV);
    const int n = cv::connectedComponentsWithStats(ikili, etiketler, olcu, merkezler, 8, CV_32S);
    for (int i = 1; i < n; ++i) {
        const int w = olcu.at<int>(i, cv::CC_STAT_WIDTH);
        const int h = olcu.at<int>(i, cv::CC_STAT_HEIGHT);
        const int alan = olcu.at<int>(i, cv::CC_STAT_AREA);
        if (w < 0.55 * beklenenX || w > 1.7 * beklenenX || h < 0.55 * beklenenY || h > 1.7 * beklenenY)
            continue;
        // A filled square; the strip's bold digits and the bubbles' rings
        // leave much of their box empty.
        if (alan < 0.7 * w * h)
            continue;
        adaylar.push_back(QPointF((merkezler.at<double>(i, 0) + 0.5) * k + x0 - 0.5,
                                  (merkezler.at<double>(i, 1) + 0.5) * k - 0.5));
    }
}

// The timing marks among the spots: the line that holds the most of them,
// evenly spaced, each spot with the row it stands on (from the topmost one
// found, 0). Digits and stray dots on the same line fall between the rows.
IsaretSirasi isaretSirasiniBul(const std::vector<QPointF> &noktalar, double adim0, double tolerans)
{
    IsaretSirasi sonuc;
    std::vector<cv::Point2d> adaylar;
    for (const QPointF &n : noktalar)
        adaylar.push_back(cv::Point2d(n.x(), n.y()));
    std::sort(adaylar.begin(), adaylar.end(), [](const auto &a, const auto &b) { return a.y < b.y; });

    // The line that holds the most spots: a few degrees off the vertical at
    // most, so only pairs some rows apart and nearly above each other are
    // tried.

    size_t enIyi = 0;
    cv::Point2d enIyiA, enIyiB;
    for (size_t i = 0; i < adaylar.size(); ++i)
        for (size_t j = i + 1; j < adaylar.size(); ++j) {
            const cv::Point2d d = adaylar[j] - adaylar[i];
            if (d.y < 3 * adim0)
                continue;
            if (d.y > 12 * adim0)
                break;
            if (std::abs(d.x) > 0.1 * d.y)
                continue;
            const double uzunluk = std::hypot(d.x, d.y);
            const cv::Point2d normal(-d.y / uzunluk, d.x / uzunluk);
            size_t sayi = 0;
            for (const cv::Point2d &c : adaylar)
                if (std::abs((c - adaylar[i]).dot(normal)) < tolerans)
                    ++sayi;
            if (sayi > enIyi) {
                enIyi = sayi;
                enIyiA = adaylar[i];
                enIyiB = adaylar[j];
            }
        }
    if (enIyi < 3) {
        sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretleri bulunamadı");
        return sonuc;
    }

    // The line fitted to its spots (x as a function of y, being near upright),
    // then the spots along it.
    std::vector<cv::Point2d> hat;
    {
        const cv::Point2d d = enIyiB - enIyiA;
        const double uzunluk = std::hypot(d.x, d.y);
        const cv::Point2d normal(-d.y / uzunluk, d.x / uzunluk);
        for (const cv::Point2d &c : adaylar)
            if (std::abs((c - enIyiA).dot(normal)) < tolerans)
                hat.push_back(c);
    }
    double sy = 0, sx = 0, syy = 0, sxy = 0;
    for (const cv::Point2d &c : hat) {
        sy += c.y;
        sx += c.x;
        syy += c.y * c.y;
        sxy += c.x * c.y;
    }
    const double n = double(hat.size());
    const double egim = (n * sxy - sx * sy) / std::max(1e-9, n * syy - sy * sy);
    const double uzunluk = std::hypot(egim, 1.0);
    const cv::Point2d yon(egim / uzunluk, 1.0 / uzunluk);

    std::vector<double> t;
    for (const cv::Point2d &c : hat)
        t.push_back(c.dot(yon));
    std::vector<size_t> sira(hat.size());
    for (size_t i = 0; i < sira.size(); ++i)
        sira[i] = i;
    std::sort(sira.begin(), sira.end(), [&](size_t a, size_t b) { return t[a] < t[b]; });

    // The pitch from neighbouring marks, then each spot's row from it.
    std::vector<double> farklar;
    for (size_t i = 1; i < sira.size(); ++i) {
        const double f = t[sira[i]] - t[sira[i - 1]];
        if (f > 0.75 * adim0 && f < 1.3 * adim0)
            farklar.push_back(f);
    }
    if (farklar.size() < 2) {
        sonuc.neden = QCoreApplication::translate("Tarama", "zamanlama işaretleri bulunamadı");
        return sonuc;
    }
    double adim = ortanca(farklar);
    double t0 = t[sira.front()];
    std::vector<int> satir(hat.size());
    for (int tur = 0; tur < 2; ++tur) {
        double sI = 0, sT = 0, sII = 0, sIT = 0;
        for (size_t i = 0; i < hat.size(); ++i) {
            satir[i] = int(std::lround((t[i] - t0) / adim));
            sI += satir[i];
            sT += t[i];
            sII += double(satir[i]) * satir[i];
            sIT += satir[i] * t[i];
        }
        const double payda = n * sII - sI * sI;
        if (payda <= 0)
            break;
        adim = (n * sIT - sI * sT) / payda;
        t0 = (sT - adim * sI) / n;
    }
    // One spot per row, the one nearest its place; spots far from any row
    // (a digit or a stray dot on the line) are dropped.
    std::vector<int> secilen;
    std::vector<double> kalanlar;
    for (size_t i = 0; i < hat.size(); ++i) {
        const double kalan = std::abs(t[i] - (t0 + adim * satir[i]));
        if (kalan > 0.3 * adim)
            continue;
        bool yerine = false;
        for (size_t k = 0; k < secilen.size(); ++k)
            if (satir[size_t(secilen[k])] == satir[i]) {
                yerine = true;
                if (kalan < kalanlar[k]) {
                    secilen[k] = int(i);
                    kalanlar[k] = kalan;
                }
            }
        if (!yerine) {
            secilen.push_back(int(i));
            kalanlar.push_back(kalan);
        }
    }
    for (int i : secilen) {
        sonuc.noktalar.push_back(QPointF(hat[size_t(i)].x, hat[size_t(i)].y));
        sonuc.satirlar.push_back(satir[size_t(i)]);
    }
    return sonuc;
}

// A mark at one end of the strip can be lost to the search (blurred into
// its row number, or under a pencil stroke) while the line of the others
// is plain. When exactly one row is missing, the place where each end's
// mark would be is looked at: the end that is dark there, with paper half
// a row away, gets its mark back. Both or neither: nothing is guessed.
void eksikUcuTamamla(const GriResim &gri, IsaretSirasi &sira, int N)
{
    const int ilk = *std::min_element(sira.satirlar.begin(), sira.satirlar.end());
    const int son = *std::max_element(sira.satirlar.begin(), sira.satirlar.end());
    if (son - ilk + 1 != N - 1 || sira.satirlar.size() < 3)
        return;
    // The line as a function of the row.
    double n = 0, sr = 0, srr = 0, sx = 0, sy = 0, srx = 0, sry = 0;
    for (size_t i = 0; i < sira.satirlar.size(); ++i) {
        const double r = sira.satirlar[i];
        n += 1;
        sr += r;
        srr += r * r;
        sx += sira.noktalar[i].x();
        sy += sira.noktalar[i].y();
        srx += r * sira.noktalar[i].x();
        sry += r * sira.noktalar[i].y();
    }
    const double payda = n * srr - sr * sr;
    if (payda <= 0)
        return;
    const QPointF egim((n * srx - sr * sx) / payda, (n * sry - sr * sy) / payda);
    const QPointF kok((sx - egim.x() * sr) / n, (sy - egim.y() * sr) / n);
    const double adim = std::hypot(egim.x(), egim.y());
    auto ortalama = [&](QPointF m) {
        double t = 0;
        int k = 0;
        for (double dy = -0.12; dy <= 0.121; dy += 0.06)
            for (double dx = -0.12; dx <= 0.121; dx += 0.06) {
                const int g = gri.deger(m + QPointF(dx * adim, dy * adim));
                if (g >= 0) {
                    t += g;
                    ++k;
                }
            }
        return k ? t / k : -1.0;
    };
    auto isaretVar = [&](int satir) {
        const QPointF m = kok + egim * satir;
        const double ic = ortalama(m);
        const double dis = std::max(ortalama(m + egim * 0.5), ortalama(m - egim * 0.5));
        return ic >= 0 && dis - ic > 80;
    };
    const bool once = isaretVar(ilk - 1);
    const bool sonra = isaretVar(son + 1);
    if (once == sonra)
        return;
    const int satir = once ? ilk - 1 : son + 1;
    sira.satirlar.push_back(satir);
    sira.noktalar.push_back(kok + egim * satir);
}

} // namespace tarama
