// What is printed in a bubble is what a mark there reads as: the answer
// sheet and the layout proof are printed as `render` prints them, each bubble
// is marked where the page drew it, and the page is read back. The places and
// characters are taken from what the page drew (a recording of its
// drawing), and the character each bubble must carry is worked out here from
// the field line's numbers in the reader's convention, so the test never
// agrees with the program by asking it.

#include "document/FmtDosyasi.h"
#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"
#include "sheet/CevapKagidi.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"
#include "support/CizimKaydi.h"

#include <QPainter>
#include <QPageSize>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

constexpr int Dpi = 150;

// A field line as the reader takes it: its numbers, layout, data, and its
// place in the record (the fields laid end to end in line order).
struct Alan
{
    QString ad;
    int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
    bool dikey = true;
    QString veri;
    int baslangic = 0;   // 0-based
    int uzunluk = 0;

    bool icinde(int r, int c) const
    {
        return r >= std::min(r1, r2) && r <= std::max(r1, r2) && c >= std::min(c1, c2) && c <= std::max(c1, c2);
    }
    // Along a position the bubbles stand for the data from the start row
    // (vertical) or column (horizontal) on; positions run from the other
    // start on.
    int veriSirasi(int r, int c) const { return dikey ? std::abs(r - r1) : std::abs(c - c1); }
    int konum(int r, int c) const { return dikey ? std::abs(c - c1) : std::abs(r - r1); }
    int balonSayisi() const { return dikey ? std::abs(r2 - r1) + 1 : std::abs(c2 - c1) + 1; }
};

QList<Alan> alanlariOku(const QStringList &fmt)
{
    QList<Alan> alanlar;
    int baslangic = 0;
    for (qsizetype i = 1; i < fmt.size(); ++i) {
        const QString &s = fmt[i];
        Alan a;
        a.r1 = s.mid(0, 2).toInt();
        a.r2 = s.mid(3, 2).toInt();
        a.c1 = s.mid(6, 2).toInt();
        a.c2 = s.mid(9, 2).toInt();
        a.dikey = s.mid(14, 1) == QLatin1String("D");
        a.veri = s.mid(16, s.indexOf(QLatin1String("=X=[")) - 16);
        a.ad = s.section(u'[', 1).section(u']', 0, 0);
        a.baslangic = baslangic;
        a.uzunluk = a.dikey ? std::abs(a.c2 - a.c1) + 1 : std::abs(a.r2 - a.r1) + 1;
        baslangic += a.uzunluk;
        alanlar.append(a);
    }
    return alanlar;
}

// A printed bubble: its box on the page, the character printed in it, and
// where it lies in the reader's numbers.
struct Basili
{
    QRectF kutu;
    QChar karakter;
    int satir = 0, sutun = 0;
};

// Checks the drawn page against the lines: every printed character lies in a
// bubble of a field, is the one the numbers give that bubble, and every
// bubble of every field carries one. Returns the printed bubbles by field
// and by position, each in data order.
QList<QList<QList<Basili>>> basilanlariDenetle(const CizimKaydi &c, const QList<Alan> &alanlar, int tmSayi,
                                               bool tmSolda, bool *tamam)
{
    *tamam = false;
    QList<QList<QList<Basili>>> sonuc(alanlar.size());
    for (qsizetype f = 0; f < alanlar.size(); ++f)
        sonuc[f].resize(alanlar[f].uzunluk);

    // The page picture's pixels back from the page: the box it is stretched over.
    const QRectF kutu = sayfaCiktisi::resimKutusu(Dpi, Dpi);
    const QSize resim = sayfaCizimi::sayfaBoyutu(tmSolda);
    const QPointF izgara = sayfaCizimi::izgaraYeri(tmSolda);
    std::set<std::pair<int, int>> gorulen;
    // The fields' bubbles are the red ones.
    const QList<QRectF> balonlar = c.renkliBalonlar(Qt::red);
    for (const auto &[yer, metin] : c.yazilar) {
        // The bubble the character sits in: the nearest, within its radius.
        const QRectF *balon = nullptr;
        for (const QRectF &b : balonlar)
            if (QLineF(b.center(), yer).length() < b.width() / 2
                && (!balon || QLineF(b.center(), yer).length() < QLineF(balon->center(), yer).length()))
                balon = &b;
        if (!balon)
            continue;   // not a field's character (the strip's row numbers)
        if (metin.size() != 1) {
            qWarning() << "one character a bubble, not" << metin;
            return {};
        }
        const QPointF m((balon->center().x() - kutu.left()) * resim.width() / kutu.width() - izgara.x(),
                        (balon->center().y() - kutu.top()) * resim.height() / kutu.height() - izgara.y());
        const int i = int(std::floor(m.x() / geo::Adim));
        const int j = int(std::floor(m.y() / geo::Adim));
        Basili b{*balon, metin.at(0), geo::fmtSatiri(j + 1, tmSayi, tmSolda), geo::seritSutunu(i + 1, tmSolda)};
        const auto alan = std::find_if(alanlar.cbegin(), alanlar.cend(),
                                       [&](const Alan &a) { return a.icinde(b.satir, b.sutun); });
        if (alan == alanlar.cend()) {
            qWarning() << "character" << b.karakter << "printed outside every field, at row" << b.satir << "column"
                       << b.sutun;
            return {};
        }
        const int v = alan->veriSirasi(b.satir, b.sutun);
        if (v >= alan->veri.size() || alan->veri.at(v) != b.karakter) {
            qWarning() << alan->ad << "row" << b.satir << "column" << b.sutun << "prints" << b.karakter
                       << "where the line gives" << alan->veri.mid(v, 1);
            return {};
        }
        if (!gorulen.insert({b.satir, b.sutun}).second) {
            qWarning() << "two characters at row" << b.satir << "column" << b.sutun;
            return {};
        }
        QList<Basili> &konum = sonuc[alan - alanlar.cbegin()][alan->konum(b.satir, b.sutun)];
        konum.append(b);
        std::sort(konum.begin(), konum.end(), [&](const Basili &x, const Basili &y) {
            return alan->veriSirasi(x.satir, x.sutun) < alan->veriSirasi(y.satir, y.sutun);
        });
    }
    for (qsizetype f = 0; f < alanlar.size(); ++f)
        for (qsizetype p = 0; p < sonuc[f].size(); ++p)
            if (sonuc[f][p].size() != alanlar[f].balonSayisi()) {
                qWarning() << alanlar[f].ad << "position" << p + 1 << "prints" << sonuc[f][p].size() << "of"
                           << alanlar[f].balonSayisi() << "characters";
                return {};
            }
    *tamam = true;
    return sonuc;
}

// Prints the form's answer sheet (or its proof), reads it blank, then marks
// bubbles in rounds (in round k each position's bubble k places on from
// its own, so every bubble is marked once) and compares the record with the
// characters printed in the marked bubbles.
void basVeOku(const QStringList &fmt, bool cevapKagidi)
{
    TasarimModeli model;
    const FormAyarlari ayar = tasarimiYukle(fmt, model);
    const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(model, ayar);
    const sayfaCiktisi::SayfaCizici ciz =
        cevapKagidi ? cevapKagidi::tasarimCizici(model, QString())
                    : sayfaCiktisi::SayfaCizici([&sayfa](QPainter &p, const QRectF &kutu) {
                          sayfaCiktisi::kutuyaCiz(p, kutu, sayfa);
                      });

    CizimKaydi cizilen;
    {
        KayitAygiti aygit(cizilen, Dpi);
        QPainter p(&aygit);
        ciz(p, sayfaCiktisi::resimKutusu(Dpi, Dpi));
    }
    const QList<Alan> alanlar = alanlariOku(fmt);
    bool tamam = false;
    const QList<QList<QList<Basili>>> basili =
        basilanlariDenetle(cizilen, alanlar, ayar.TMSayi, ayar.TMSolda, &tamam);
    QVERIFY2(tamam, "the page does not print the characters the lines give (see the warning)");

    const QImage bos = sayfaCiktisi::sayfaResmi(ciz, Dpi);
    const OkumaFormu form = tarama::okumaFormuKur(fmt);
    const int uzunluk = alanlar.last().baslangic + alanlar.last().uzunluk;
    const tarama::SayfaOkumasi bosOkuma = tarama::sayfaOku(bos, form);
    QVERIFY2(bosOkuma.okundu(), qPrintable(bosOkuma.hizalama.neden));
    QCOMPARE(bosOkuma.kayit, QString(uzunluk, u' '));

    int turlar = 0;
    for (const Alan &a : alanlar)
        turlar = std::max(turlar, a.balonSayisi());
    for (int k = 0; k < turlar; ++k) {
        QImage dolu = bos;
        QString beklenen(uzunluk, u' ');
        {
            QPainter p(&dolu);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40));
            for (qsizetype f = 0; f < alanlar.size(); ++f)
                for (qsizetype n = 0; n < basili[f].size(); ++n) {
                    const QList<Basili> &konum = basili[f][n];
                    const Basili &b = konum[(k + n) % konum.size()];
                    const QPointF m = b.kutu.center();
                    p.drawEllipse(m, b.kutu.width() * 0.4, b.kutu.height() * 0.4);
                    beklenen[alanlar[f].baslangic + n] = b.karakter;
                }
        }
        const tarama::SayfaOkumasi o = tarama::sayfaOku(dolu, form);
        QVERIFY2(o.okundu(), qPrintable(o.hizalama.neden));
        QVERIFY2(o.kayit == beklenen, qPrintable(QStringLiteral("round %1: read \"%2\", printed \"%3\"")
                                                       .arg(k + 1)
                                                       .arg(o.kayit, beklenen)));
    }
}

// The same on the answer sheet and on the layout proof, saying which failed.
void ikisindeBasVeOku(const QStringList &fmt)
{
    for (const bool cevapKagidi : {true, false}) {
        basVeOku(fmt, cevapKagidi);
        if (QTest::currentTestFailed()) {
            qWarning() << (cevapKagidi ? "on the answer sheet" : "on the proof");
            return;
        }
    }
}

// The screen's order of a field's numbers as a direction character: "2"
// when the start row lies below its end (the first character) or the start
// column right of its end (the second).
QChar sayfaYonu(int bas, int son) { return bas > son ? u'2' : u'1'; }

} // namespace

class TestBaskiOkuma : public QObject
{
    Q_OBJECT

private slots:
    void isaretlenenOkunur_data();
    void isaretlenenOkunur();
    void ornekFormlar_data();
    void ornekFormlar();
};

// Every strip side, layout and direction suffix, over fields read either
// way along both axes, and one a single column (or row) wide, whose
// suffix's character for it means nothing.
void TestBaskiOkuma::isaretlenenOkunur_data()
{
    QTest::addColumn<QStringList>("fmt");

    const QStringList dikeyler{"05=14=03=05", "34=25=10=08", "05=14=15=13", "34=25=20=22", "45=54=30=30"};
    const QStringList yataylar{"05=07=03=07", "17=15=15=11", "25=27=25=21", "37=35=30=34", "45=45=40=44"};
    // "karşı": the suffix each field's numbers contradict on every axis (and
    // "2" for a single row or column).
    const QStringList ekler{"", "~", "~11", "~12", "~21", "~22", "karşı"};
    for (const bool solda : {true, false})
        for (const bool dikey : {true, false})
            for (const QString &ek : ekler) {
                QStringList fmt{solda ? QStringLiteral("60=48=3=T=X") : QStringLiteral("60=48=3=D=X")};
                int n = 0;
                for (const QString &konum : dikey ? dikeyler : yataylar) {
                    QString sonek = ek;
                    if (ek == QStringLiteral("karşı")) {
                        const int r1 = geo::fmtSatiri(konum.mid(0, 2).toInt(), 60, solda);
                        const int r2 = geo::fmtSatiri(konum.mid(3, 2).toInt(), 60, solda);
                        const int c1 = geo::seritSutunu(konum.mid(6, 2).toInt(), solda);
                        const int c2 = geo::seritSutunu(konum.mid(9, 2).toInt(), solda);
                        const auto karsi = [](int a, int b) { return a == b ? QChar(u'2') : sayfaYonu(b, a); };
                        sonek = QStringLiteral("~") + karsi(r1, r2) + karsi(c1, c2);
                    }
                    fmt << konum + (dikey ? QStringLiteral("=H=D=0123456789") : QStringLiteral("=H=Y=ABCDE"))
                               + QStringLiteral("=X=[A%1]").arg(++n) + sonek;
                }
                QTest::addRow("%s, %s, %s", solda ? "T" : "D", dikey ? "D" : "Y",
                              ek.isEmpty() ? "ekSiz" : qPrintable(ek))
                    << fmt;
            }
}

void TestBaskiOkuma::isaretlenenOkunur()
{
    QFETCH(QStringList, fmt);
    ikisindeBasVeOku(fmt);
}

// The student form of the fixtures and a small form of a number field and an
// answer row, both with suffixes their numbers contradict (as a line edited
// by hand may have): blank reads blank, each bubble its own character.
void TestBaskiOkuma::ornekFormlar_data()
{
    QTest::addColumn<QStringList>("fmt");
    QTest::newRow("ogrenci.fmt") << fmtDosyasiOku(QStringLiteral(VM_TEST_DATA "/ogrenci.fmt"));
    QTest::newRow("NO ve AD, ~11") << QStringList{"60=48=3=T=X", "05=14=03=06=H=D=0123456789=X=[NO]~11",
                                                  "20=20=10=14=H=Y=ABCDE=X=[AD]~11"};
}

void TestBaskiOkuma::ornekFormlar()
{
    QFETCH(QStringList, fmt);
    ikisindeBasVeOku(fmt);
}

QTEST_MAIN(TestBaskiOkuma)
#include "test_baskiokuma.moc"
