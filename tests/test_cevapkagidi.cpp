#include "sheet/CevapKagidi.h"
#include "sheet/NotYerlesimi.h"
#include "sheet/SablonKomutu.h"
#include "sheet/SinavSablonu.h"
#include "sheet/TasarimModeli.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/SayfaCizimi.h"
#include "support/CizimKaydi.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The answer sheet against the layout proof: the reader finds the bubbles and
// timing marks where the proof put them (to 0.1 mm), the answer sheet prints
// nothing of the proof's green grid, and its characters reach the PDF as text.
class TestCevapKagidi : public QObject
{
    Q_OBJECT
private slots:
    void provayaDenk_data();
    void provayaDenk();
    void pdfdeMetin();
    void sablonunMetni();
    void sablonunBasliklari();
};

namespace {

constexpr double Dpi = 1200;   // the recording device: fine enough for 0.1 mm
constexpr double MmNokta = Dpi / 25.4;

// What a drawing puts on the page, in device pixels: the centres of the
// bubbles by outline colour, and the black filled rectangles (timing marks).
struct Kayit
{
    QList<QPointF> kirmizi, yesil, digerBalon;
    QList<QRectF> siyah;
};

Kayit kaydet(const std::function<void(QPainter &, const QRectF &)> &ciz)
{
    CizimKaydi c;
    {
        KayitAygiti aygit(c, int(Dpi));
        QPainter p(&aygit);
        ciz(p, sayfaCiktisi::resimKutusu(Dpi, Dpi));
    }
    Kayit k;
    for (const CizimKaydi::Balon &b : c.balonlar) {
        if (b.kalem == QColor(Qt::red))
            k.kirmizi << b.kutu.center();
        else if (b.kalem == QColor::fromRgb(sayfaCizimi::YesilCizgi))
            k.yesil << b.kutu.center();
        else
            k.digerBalon << b.kutu.center();
    }
    k.siyah = c.siyahlar;
    return k;
}

// Both lists the same points to within `tolerans` pixels, whatever order.
bool ayniNoktalar(QList<QPointF> a, QList<QPointF> b, double tolerans)
{
    if (a.size() != b.size())
        return false;
    const auto sira = [](const QPointF &x, const QPointF &y) { return x.y() != y.y() ? x.y() < y.y() : x.x() < y.x(); };
    std::sort(a.begin(), a.end(), sira);
    std::sort(b.begin(), b.end(), sira);
    for (int i = 0; i < a.size(); ++i)
        if (QLineF(a[i], b[i]).length() > tolerans)
            return false;
    return true;
}

sayfaCizimi::SayfaTanimi ornekSayfa(bool solda)
{
    sayfaCizimi::SayfaTanimi s;
    s.tmSayi = 60;
    s.tmSolda = solda;
    // A student number down ten rows, answers along rows, one at the far
    // edge of the grid, one in reverse order.
    s.alanlar << sayfaCizimi::AlanCizimi{QRect(0, 2, 3, 10), 0, QStringLiteral("0123456789"), QString(), 3}
              << sayfaCizimi::AlanCizimi{QRect(10, 20, 5, 12), 1, QStringLiteral("ABCDE"), QString(), 12}
              << sayfaCizimi::AlanCizimi{QRect(46, 50, 4, 10), 1, QStringLiteral("ABCD"), QStringLiteral("12"), 10};
    return s;
}

} // namespace

void TestCevapKagidi::provayaDenk_data()
{
    QTest::addColumn<bool>("solda");
    QTest::newRow("şerit solda") << true;
    QTest::newRow("şerit sağda") << false;
}

void TestCevapKagidi::provayaDenk()
{
    QFETCH(bool, solda);
    const sayfaCizimi::SayfaTanimi sayfa = ornekSayfa(solda);
    const Kayit prova = kaydet([&](QPainter &p, const QRectF &kutu) { sayfaCiktisi::kutuyaCiz(p, kutu, sayfa); });
    const Kayit kagit = kaydet([&](QPainter &p, const QRectF &kutu) { cevapKagidi::kutuyaCiz(p, kutu, sayfa, {}); });

    // The recorder sees what the proof prints: the green grid, one red
    // bubble a field cell, one mark a row.
    QCOMPARE(prova.yesil.size(), 50 * 60);
    QCOMPARE(prova.kirmizi.size(), 3 * 10 + 5 * 12 + 4 * 10);
    QCOMPARE(prova.siyah.size(), 60);

    const double tolerans = 0.1 * MmNokta;
    QVERIFY(kagit.yesil.isEmpty());
    QVERIFY(kagit.digerBalon.isEmpty());
    QVERIFY(ayniNoktalar(kagit.kirmizi, prova.kirmizi, tolerans));
    QList<QPointF> provaIsaret, kagitIsaret;
    for (const QRectF &r : prova.siyah)
        provaIsaret << r.center();
    for (const QRectF &r : kagit.siyah) {
        kagitIsaret << r.center();
        // A mark keeps its size too: the reader measures it.
        QVERIFY(std::any_of(prova.siyah.cbegin(), prova.siyah.cend(), [&](const QRectF &q) {
            return std::abs(q.width() - r.width()) <= tolerans && std::abs(q.height() - r.height()) <= tolerans;
        }));
    }
    QVERIFY(ayniNoktalar(kagitIsaret, provaIsaret, tolerans));
}

void TestCevapKagidi::pdfdeMetin()
{
    // The answer sheet written as a PDF keeps its characters as text (a
    // reader of the PDF finds them), not as a picture of them.
    QTemporaryDir dizin;
    QVERIFY(dizin.isValid());
    const QString dosya = dizin.filePath(QStringLiteral("cevap.pdf"));
    sayfaCizimi::SayfaTanimi sayfa;
    sayfa.tmSayi = 60;
    sayfa.tmSolda = true;
    sayfa.alanlar << sayfaCizimi::AlanCizimi{QRect(5, 5, 1, 10), 0, QStringLiteral("0123456789"), QString(), 1}
                  << sayfaCizimi::AlanCizimi{QRect(5, 30, 5, 1), 1, QStringLiteral("VWXYZ"), QString(), 1};
    sayfaCiktisi::pdfKaydet(
        [&](QPainter &p, const QRectF &kutu) { cevapKagidi::kutuyaCiz(p, kutu, sayfa, {}); }, dosya);

    QPdfDocument pdf;
    QCOMPARE(pdf.load(dosya), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    QString metin = pdf.getAllText(0).text();
    metin.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(metin.contains(QStringLiteral("0123456789")), qPrintable(metin));
    QVERIFY2(metin.contains(QStringLiteral("VWXYZ")), qPrintable(metin));

    QFile f(dosya);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("/Subtype /Image"));
}

void TestCevapKagidi::sablonunMetni()
{
    // An exam sheet from the template: its title, captions and question
    // numbers are in the PDF as text a PDF reader finds.
    SinavSablonu g;
    g.formAdi = QStringLiteral("DENEME SINAVI");
    g.dersler = {{QStringLiteral("Türkçe"), 30, 5}, {QStringLiteral("Matematik"), 20, 4}};
    const SinavFormu f = sinavFormu(g);
    TasarimModeli m;
    yeniFormuAc(m, f.ayar, f.baslik, &f, QStringLiteral("Sınav şablonu"));

    QTemporaryDir dizin;
    QVERIFY(dizin.isValid());
    const QString dosya = dizin.filePath(QStringLiteral("sinav.pdf"));
    sayfaCiktisi::pdfKaydet(cevapKagidi::tasarimCizici(m, dizin.path()), dosya);
    QPdfDocument pdf;
    QCOMPARE(pdf.load(dosya), QPdfDocument::Error::None);
    const QString metin = pdf.getAllText(0).text();
    for (const QString &beklenen : {QStringLiteral("DENEME SINAVI"), QStringLiteral("ÖĞRENCİ NO"),
                                    QStringLiteral("ADI SOYADI"), QStringLiteral("KİTAPÇIK"), QStringLiteral("Türkçe"),
                                    QStringLiteral("Matematik"), QStringLiteral("İmza")})
        QVERIFY2(metin.contains(beklenen), qPrintable(beklenen + QStringLiteral(" yok: ") + metin));
    // Every question number of both subjects, each once as a word of its own.
    const QStringList sozcukler = metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int i = 1; i <= 30; ++i)
        QVERIFY2(sozcukler.contains(QString::number(i)), qPrintable(QString::number(i)));
}

void TestCevapKagidi::sablonunBasliklari()
{
    // The three-subject sheet an exam centre would hand out: every caption
    // (the one-letter branch's too) fits its cells at the size captions are
    // printed, so none is shrunk or cut and all look alike.
    SinavSablonu g;
    g.formAdi = QStringLiteral("DENEME SINAVI");
    g.dersler = {{QStringLiteral("Türkçe"), 20, 5}, {QStringLiteral("Matematik"), 20, 5},
                 {QStringLiteral("Fen Bilimleri"), 20, 5}};
    const SinavFormu f = sinavFormu(g);
    TasarimModeli m;
    yeniFormuAc(m, f.ayar, f.baslik, &f, QStringLiteral("Sınav şablonu"));

    QFont yazi(QStringLiteral("DejaVu Sans"));
    yazi.setBold(true);
    yazi.setPixelSize(11);   // as a caption is drawn when it fits
    const QFontMetrics olcu(yazi);
    int basliklar = 0;
    for (const NotYeri &y : notYerleri(m))
        if (y.tur == NotTuru::Baslik) {
            ++basliklar;
            QVERIFY2(olcu.horizontalAdvance(y.metin) <= sayfaCizimi::alanKutusu(y.hucreler).width() - 4,
                     qPrintable(y.metin));
        }
    QVERIFY(basliklar >= 8);

    // A picture of the sheet to look at, when asked for.
    if (const QString resim = qEnvironmentVariable("VELMORA_SABLON_RESMI"); !resim.isEmpty())
        sayfaCiktisi::pngKaydet(cevapKagidi::tasarimCizici(m, QString()), 100, resim);
}

QTEST_MAIN(TestCevapKagidi)
#include "test_cevapkagidi.moc"
