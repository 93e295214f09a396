#include "support/ZararliResimler.h"
#include "sheet/NotCizimi.h"
#include "sheet/NotDenetimi.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The check of the notes: a note over a bubble of a field or over the
// timing-mark strip is a problem, and so is a picture that cannot be drawn;
// notes clear of them, and a form whose notes are all defaults, give none.

namespace {

// Three fields: NO (vertical, digits), ŞUBE (vertical, two letters), ADI
// (horizontal, each row a position). The header's strip side is the case's.
QStringList form(const QString &baslik, const QStringList &ekler)
{
    return QStringList{baslik, QStringLiteral("05=14=03=10=H=D=0123456789=X=[NO]"),
                       QStringLiteral("02=03=45=45=H=D=AB=X=[ŞUBE]"),
                       QStringLiteral("21=40=12=40=H=Y=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=[ADI]")}
           + ekler;
}

using NotKurucu = std::function<void(const TasarimModeli &, SayfaNotlari &)>;

QRect hucreler(const TasarimModeli &m, int n)
{
    return m.alan(n).value_or(Alan{}).hucreler;
}

} // namespace

Q_DECLARE_METATYPE(NotKurucu)

class TestNotDenetimi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dizin;
    QString m_logo;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dizin.isValid());
        m_logo = iyiResimler(m_dizin.path()).first();
    }

    void ortme_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("ekler");
        QTest::addColumn<NotKurucu>("kur");
        // Each problem as "note's area:covered areas:strip".
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<QString>("metinde");

        const QString solda = QStringLiteral("60=48=3=T=");
        const QString sagda = QStringLiteral("60=48=3=S=");
        QTest::newRow("notlar varsayılan") << solda << QStringList{}
                                           << NotKurucu([](const TasarimModeli &, SayfaNotlari &) {})
                                           << QStringList{} << QString();
        QTest::newRow("metin bir alanın üstünde")
            << solda << QStringList{} << NotKurucu([](const TasarimModeli &m, SayfaNotlari &n) {
                   n.metinler << MetinBlogu{hucreler(m, 1).adjusted(2, 3, 0, 0), QStringLiteral("Başlık")};
               })
            << QStringList{"0:1:0"}
            << "\"Başlık\" metni \"NO\" alanının kabarcıklarını örtüyor";
        QTest::newRow("başlık başka bir alanın üstünde")
            << solda << QStringList{} << NotKurucu([](const TasarimModeli &m, SayfaNotlari &n) {
                   AlanNotu a;
                   a.baslikHucreleri = QRect(hucreler(m, 1).bottomRight(), QSize(3, 1));
                   n.alanlar.insert(2, a);
               })
            << QStringList{"2:1:0"} << "\"ŞUBE\" alanının başlığı \"NO\" alanının kabarcıklarını";
        QTest::newRow("soru numaraları bir alanın üstünde")
            << solda << QStringList{QStringLiteral("25=26=10=10=H=D=AB=X=[KİTAPÇIK]")}
            << NotKurucu([](const TasarimModeli &, SayfaNotlari &n) {
                   AlanNotu a;
                   a.soruNumaralari = true;
                   n.alanlar.insert(3, a);
                   // KİTAPÇIK's own caption, as wide as its name, would reach ADI.
                   AlanNotu kitapcik;
                   kitapcik.baslikGoster = false;
                   n.alanlar.insert(4, kitapcik);
               })
            << QStringList{"3:4:0", "3:4:0"} << "\"ADI\" alanının";
        QTest::newRow("yazma kutusu bir alanın üstünde")
            << solda << QStringList{QStringLiteral("15=15=05=05=H=D=A=X=[T]")}
            << NotKurucu([](const TasarimModeli &, SayfaNotlari &n) {
                   AlanNotu a;
                   a.yazmaKutulari = true;
                   n.alanlar.insert(1, a);
               })
            << QStringList{"1:4:0"} << "\"NO\" alanının 3. yazma kutusu \"T\" alanının kabarcıklarını";
        // Past the 50 columns on the strip's side: over the strip. The same
        // picture with the strip on the other side covers nothing.
        const NotKurucu kenardaResim = [logo = m_logo](const TasarimModeli &, SayfaNotlari &n) {
            n.resimler << ResimBlogu{QRect(46, 0, 6, 4), logo};
        };
        QTest::newRow("resim şeridin üstünde") << sagda << QStringList{} << kenardaResim << QStringList{"0::1"}
                                               << "\"logo.png\" resmi zamanlama işaretlerinin şeridini örtüyor";
        QTest::newRow("şerit öbür yanda") << solda << QStringList{} << kenardaResim << QStringList{} << QString();
    }

    void ortme()
    {
        QFETCH(QString, baslik);
        QFETCH(QStringList, ekler);
        QFETCH(NotKurucu, kur);
        QFETCH(QStringList, beklenen);
        QFETCH(QString, metinde);

        TasarimModeli m;
        const FormAyarlari ayar = tasarimiYukle(form(baslik, ekler), m);
        SayfaNotlari notlar;
        kur(m, notlar);
        m.notlariAc(notlar);

        const QList<NotSorunu> sorunlar = notSorunlari(m, ayar.TMSolda);
        QStringList bulunan;
        for (const NotSorunu &s : sorunlar) {
            QStringList ortulen;
            for (int n : s.ortulenAlanlar)
                ortulen << QString::number(n);
            bulunan << QStringLiteral("%1:%2:%3").arg(s.alan).arg(ortulen.join(u',')).arg(int(s.seritte));
        }
        QCOMPARE(bulunan, beklenen);
        if (!metinde.isEmpty())
            QVERIFY2(sorunlar.first().metin.contains(metinde), qPrintable(sorunlar.first().metin));
    }

    // A picture that cannot be drawn is a problem of its own, never a
    // dashed box in silence, and nothing of it is drawn; the good ones are
    // drawn and are no problem. A pipe or a device answers at once: it is
    // not read, so this test cannot wait on it.
    void resimOkunamaz_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("neden");   // empty: drawn, no problem
        for (const ZararliResim &z : zararliResimler(m_dizin.path()))
            QTest::newRow(z.ad) << z.yol << z.neden;
        for (const QString &iyi : iyiResimler(m_dizin.path()))
            QTest::newRow(qPrintable(QFileInfo(iyi).fileName())) << iyi << QString();
    }

    void resimOkunamaz()
    {
        QFETCH(QString, yol);
        QFETCH(QString, neden);
        TasarimModeli m;
        const FormAyarlari ayar = tasarimiYukle(form(QStringLiteral("60=48=3=T="), {}), m);
        SayfaNotlari notlar;
        const QRect hucreler(20, 0, 4, 2);   // clear of every field
        notlar.resimler << ResimBlogu{hucreler, yol};
        m.notlariAc(notlar);

        const QList<NotSorunu> sorunlar = notSorunlari(m, ayar.TMSolda);
        QCOMPARE(notCizimi::resimOkunurMu(yol, QString()), neden.isEmpty());
        if (neden.isEmpty()) {
            QCOMPARE(sorunlar.size(), 0);
        } else {
            QCOMPARE(sorunlar.size(), 1);
            const NotSorunu &s = sorunlar.first();
            QVERIFY(s.resimOkunamaz);
            QCOMPARE(s.alan, 0);
            for (const QString &parca : {QStringLiteral("\"%1\" resmi").arg(QFileInfo(yol).fileName()), yol, neden})
                QVERIFY2(s.metin.contains(parca), qPrintable(parca + QStringLiteral(" ∉ ") + s.metin));
        }

        // On a white page: the inside of the block keeps its white unless
        // the picture is drawn.
        const QRect kutu = sayfaCizimi::alanKutusu(hucreler);
        QImage sayfa(kutu.right() + 10, kutu.bottom() + 10, QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        {
            QPainter p(&sayfa);
            notlariCiz(p, m, QString());
        }
        int boyali = 0;
        const QRect ic = kutu.adjusted(3, 3, -3, -3);
        for (int y = ic.top(); y <= ic.bottom(); ++y)
            for (int x = ic.left(); x <= ic.right(); ++x)
                boyali += sayfa.pixel(x, y) != qRgb(255, 255, 255);
        QCOMPARE(boyali > ic.width() * ic.height() / 2, neden.isEmpty());
    }
};

QTEST_MAIN(TestNotDenetimi)
#include "test_notdenetimi.moc"
