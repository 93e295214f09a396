// The command line run as a user runs it: the built program as a process,
// with no display at all. Only the test itself makes a design window, to
// compare render's page with the one "PDF Kaydet" writes.

#include "support/TasarimIci.h"
#include "app/MainFrmu.h"
#include "cli/KomutSatiri.h"
#include "cli/OkumaKilidi.h"
#include "design/FrmDesignu.h"
#include "document/FmtDosyasi.h"
#include "support/DosyaDiyalogu.h"
#include "support/DoluDisk.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Sonuc
{
    int kod = -1;
    QString cikti;
    QByteArray ciktiBaytlari;
    QString hata;
};

// No DISPLAY, no platform plugin chosen: a command that tried to open a
// window would fail here. `dil` sets LANGUAGE; `boyutSiniri` the file size
// limit of the program (ulimit -f), in bytes.
Sonuc calistir(const QStringList &argumanlar, const QString &dizin = QString(), const QString &dil = QString(),
               rlim_t boyutSiniri = 0)
{
    QProcess p;
    QProcessEnvironment ortam;
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ortam.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    if (!dil.isEmpty())
        ortam.insert(QStringLiteral("LANGUAGE"), dil);
    p.setProcessEnvironment(ortam);
    if (boyutSiniri > 0)
        p.setChildProcessModifier([boyutSiniri] {
            const rlimit sinir{boyutSiniri, boyutSiniri};
            ::setrlimit(RLIMIT_FSIZE, &sinir);
        });
    if (!dizin.isEmpty())
        p.setWorkingDirectory(dizin);
    p.start(QStringLiteral(VM_PROGRAM), argumanlar);
    Sonuc s;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return s;
    s.kod = p.exitCode();
    s.ciktiBaytlari = p.readAllStandardOutput();
    s.cikti = QString::fromUtf8(s.ciktiBaytlari);
    s.hata = QString::fromUtf8(p.readAllStandardError());
    return s;
}

QString veri(const char *ad)
{
    return QStringLiteral(VM_TEST_DATA "/") + QString::fromLatin1(ad);
}

// ogrenci.fmt's field summary as the main window writes it: its header has
// no form name, then name:start-length per field, Windows-1254, CR LF.
const QByteArray OgrenciOzeti = "\r\n"
                                "\xD6\xD0RENC\xDD NO:1-8\r\n"
                                "ADI SOYADI:9-20\r\n"
                                "\xDEUBE:29-1\r\n";

// A page of a PDF as a PDF reader shows it: pdftoppm at `dpi`.
QImage pdfSayfasi(const QString &pdf, int dpi)
{
    const QString yol = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (yol.isEmpty())
        qFatal("pdftoppm not found: install poppler-utils (scripts/setup.sh does)");
    const QString onEk = pdf + QStringLiteral("-sayfa");
    QProcess p;
    p.start(yol, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  pdf, onEk});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(onEk + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int pdfSayfaSayisi(const QString &pdf)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The bounding box of the pixels that are not white: where the sheet lies.
QRect cizilenKutu(const QImage &resim)
{
    QRect kutu;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (qGray(resim.pixel(x, y)) < 250)
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

// The form opened with "Tasarım" in the main window and saved with the
// design window's "PDF Kaydet" as a user does it.
bool pdfKaydetIle(const QString &fmt, const QString &pdf)
{
    QTemporaryDir kok;
    qputenv("VELMORA_PROG_DIZIN", kok.path().toUtf8());
    TMainFrm m;
    m.belge.Metin = fmtDosyasiOku(fmt);
    bool kaydedildi = false;
    QTimer::singleShot(0, &m, [&] {
        auto *w = qobject_cast<TFrmDesign *>(QApplication::activeModalWidget());
        if (!w)
            return;
        QTimer::singleShot(0, w, [&] { kaydedildi = !dosyaAdiGir(pdf).isNull(); });
        QTest::mouseClick(ici(w).BtnPdf, Qt::LeftButton);
        w->close();
    });
    m.Button1Click();
    return kaydedildi && QFile::exists(pdf);
}

// A form that opens and draws but has a problem check reports: its field
// reaches past the 48 columns the header declares.
const QByteArray SorunluForm = "60=48=4=T=\r\n05=06=47=50=H=Y=ABCD=X=[X]~11\r\n";

// The summary run with its stdout on a terminal (a pseudo-terminal set raw,
// so that the bytes arrive as written); what the terminal received.
QByteArray terminaleOzet(const QString &fmt, int *kod)
{
    int ana = -1;
    int uc = -1;
    if (::openpty(&ana, &uc, nullptr, nullptr, nullptr) != 0)
        return "<no pty>";
    termios t{};
    ::tcgetattr(uc, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(uc, TCSANOW, &t);
    QProcess p;
    QProcessEnvironment ortam;
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(ortam);
    p.setChildProcessModifier([uc] { ::dup2(uc, STDOUT_FILENO); });
    p.start(QStringLiteral(VM_PROGRAM), {QStringLiteral("summary"), fmt});
    const bool bitti = p.waitForFinished(60000);
    *kod = bitti ? p.exitCode() : -1;
    ::close(uc);
    QByteArray gelen;
    char tampon[4096];
    ::fcntl(ana, F_SETFL, ::fcntl(ana, F_GETFL) | O_NONBLOCK);
    for (;;) {
        const ssize_t n = ::read(ana, tampon, sizeof tampon);
        if (n <= 0)
            break;
        gelen.append(tampon, n);
    }
    ::close(ana);
    return gelen;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void check()
    {
        const Sonuc iyi = calistir({QStringLiteral("check"), veri("ogrenci.fmt")});
        QCOMPARE(iyi.kod, 0);
        QCOMPARE(iyi.cikti, QString());
        QCOMPARE(iyi.hata, QString());

        const QString hatali = veri("hatali.fmt");
        const Sonuc kotu = calistir({QStringLiteral("check"), veri("ogrenci.fmt"), hatali});
        QCOMPARE(kotu.kod, 1);
        QCOMPARE(kotu.hata, QString());
        const QStringList satirlar = kotu.cikti.split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!satirlar.isEmpty());
        for (const QString &s : satirlar)
            QVERIFY2(s.startsWith(hatali + u':'), qPrintable(s));
        QVERIFY2(kotu.cikti.contains(hatali + QStringLiteral(":3: \"BOZUK\" alanı")), qPrintable(kotu.cikti));
        QVERIFY2(kotu.cikti.contains(hatali + QStringLiteral(":4: \"SONRAKİ\" alanı YATAY dizilimli")),
                 qPrintable(kotu.cikti));

        // A missing file is named on stderr; the others are still checked.
        const Sonuc eksik = calistir({QStringLiteral("check"), QStringLiteral("yok.fmt"), hatali});
        QCOMPARE(eksik.kod, 2);
        QVERIFY2(eksik.hata.startsWith(QStringLiteral("velmora-fmt: Cannot open file \"yok.fmt\". ")),
                 qPrintable(eksik.hata));
        QCOMPARE(eksik.cikti, kotu.cikti);
    }

    void summary()
    {
        QTemporaryDir dizin;
        const QString cikti = dizin.filePath(QStringLiteral("ogrenci_sbl.txt"));
        const Sonuc dosyaya = calistir({QStringLiteral("summary"), veri("ogrenci.fmt"), QStringLiteral("-o"), cikti});
        QCOMPARE(dosyaya.kod, 0);
        QCOMPARE(dosyaya.hata, QString());
        QFile f(cikti);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), OgrenciOzeti);

        const Sonuc ciktiya = calistir({QStringLiteral("summary"), veri("ogrenci.fmt")});
        QCOMPARE(ciktiya.kod, 0);
        QCOMPARE(ciktiya.ciktiBaytlari, OgrenciOzeti);

        // A field whose length cannot be read stops the opening, as in the
        // window: no summary, and nothing written.
        const QString bozuk = dizin.filePath(QStringLiteral("hatali_sbl.txt"));
        const Sonuc kotu = calistir({QStringLiteral("summary"), veri("hatali.fmt"), QStringLiteral("--output"), bozuk});
        QCOMPARE(kotu.kod, 2);
        // The conversion's message, with the file and the line in front.
        QCOMPARE(kotu.hata, QStringLiteral("velmora-fmt: %1:3: '1x' is not a valid integer value\n")
                                .arg(veri("hatali.fmt")));
        QVERIFY(!QFile::exists(bozuk));

        const Sonuc eksik = calistir({QStringLiteral("summary"), dizin.filePath(QStringLiteral("yok.fmt"))});
        QCOMPARE(eksik.kod, 2);
        QVERIFY2(eksik.hata.contains(QStringLiteral("Cannot open file")), qPrintable(eksik.hata));
        QCOMPARE(eksik.cikti, QString());
    }

    // A form with problems still gets its summary or its page; the problems
    // follow on stderr exactly as check lists them, and the exit code is
    // check's 1. A clean form stays silent with 0 (summary() above).
    void sorunluForm_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("cikti");   // the file -o names; empty: stdout
        QTest::newRow("summary to stdout") << QStringList{"summary"} << QString();
        QTest::newRow("summary -o") << QStringList{"summary"} << "ozet.txt";
        QTest::newRow("render PDF") << QStringList{"render"} << "form.pdf";
        QTest::newRow("render PNG") << QStringList{"render", "--dpi", "50"} << "form.png";
    }

    void sorunluForm()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, cikti);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("sorunlu.fmt"));
        QFile f(fmt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(SorunluForm);
        f.close();

        const Sonuc denetim = calistir({QStringLiteral("check"), fmt});
        QCOMPARE(denetim.kod, 1);
        QVERIFY(!denetim.cikti.isEmpty());

        QStringList a = argumanlar;
        a << fmt;
        if (!cikti.isEmpty())
            a << QStringLiteral("-o") << dizin.filePath(cikti);
        const Sonuc s = calistir(a);
        QCOMPARE(s.kod, 1);
        QCOMPARE(s.hata, denetim.cikti);
        if (cikti.isEmpty()) {
            QCOMPARE(s.ciktiBaytlari, QByteArray("\r\nX:1-2\r\n"));
        } else {
            QCOMPARE(s.cikti, QString());
            QFile yazilan(dizin.filePath(cikti));
            QVERIFY(yazilan.open(QIODevice::ReadOnly));
            QVERIFY(yazilan.size() > 0);
            if (cikti.endsWith(QLatin1String(".txt")))
                QCOMPARE(yazilan.readAll(), QByteArray("\r\nX:1-2\r\n"));
        }
    }

    // A missing file's message is one language: the file error's fixed
    // English text, and the system's reason after it English too, whatever
    // the program's language.
    void eksikDosyaTekDilde_data()
    {
        QTest::addColumn<QString>("dil");
        QTest::newRow("Turkish") << "tr_TR";
        QTest::newRow("English") << "en_GB";
    }

    void eksikDosyaTekDilde()
    {
        QFETCH(QString, dil);
        QTemporaryDir dizin;
        const QString yok = dizin.filePath(QStringLiteral("yok.fmt"));
        for (const QString &komut : {QStringLiteral("summary"), QStringLiteral("check")}) {
            const Sonuc s = calistir({komut, yok}, QString(), dil);
            QCOMPARE(s.kod, 2);
            QCOMPARE(s.hata,
                     QStringLiteral("velmora-fmt: Cannot open file \"%1\". No such file or directory\n").arg(yok));
        }
    }

    // On a terminal the summary is read, not stored: the locale's encoding
    // (UTF-8 here) and plain line breaks. Piped or written with -o it keeps
    // the summary file's bytes (summary() above).
    void ozetTerminale()
    {
        int kod = -1;
        const QByteArray gelen = terminaleOzet(veri("ogrenci.fmt"), &kod);
        QCOMPARE(kod, 0);
        QCOMPARE(gelen, QStringLiteral("\nÖĞRENCİ NO:1-8\nADI SOYADI:9-20\nŞUBE:29-1\n").toUtf8());
    }

    // render draws the page "PDF Kaydet" writes: one A4 page, the same
    // pixels when a PDF reader shows both.
    void renderPdf()
    {
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("form.pdf"));
        const Sonuc s = calistir({QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("-o"), pdf});
        QCOMPARE(s.kod, 0);
        QCOMPARE(s.hata, QString());
        QCOMPARE(s.cikti, QString());
        QCOMPARE(pdfSayfaSayisi(pdf), 1);

        const QString pencereden = dizin.filePath(QStringLiteral("pencere.pdf"));
        QVERIFY(pdfKaydetIle(veri("ogrenci.fmt"), pencereden));
        const QImage beklenen = pdfSayfasi(pencereden, 100);
        const QImage cizilen = pdfSayfasi(pdf, 100);
        QVERIFY(!beklenen.isNull());
        QCOMPARE(cizilen.size(), beklenen.size());
        QVERIFY(cizilen == beklenen);
        // Not a blank page: the sheet with its areas is on it.
        QVERIFY(cizilenKutu(cizilen).width() > cizilen.width() / 2);
    }

    // The PNG is the whole A4 page on white at the resolution asked (300
    // dpi unless told), the sheet where the PDF page has it.
    void renderPng()
    {
        QTemporaryDir dizin;
        const QString png = dizin.filePath(QStringLiteral("form.png"));
        const Sonuc s = calistir({QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("-o"), png});
        QCOMPARE(s.kod, 0);
        QCOMPARE(s.hata, QString());
        QCOMPARE(QImage(png).size(), QSize(2480, 3508));

        const QString kucuk = dizin.filePath(QStringLiteral("form-100.PNG"));
        QCOMPARE(calistir({QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("-o"), kucuk,
                           QStringLiteral("--dpi"), QStringLiteral("100")})
                     .kod,
                 0);
        const QImage resim = QImage(kucuk).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(resim.size(), QSize(827, 1169));
        QCOMPARE(resim.pixel(0, 0), qRgb(255, 255, 255));

        const QString pdf = dizin.filePath(QStringLiteral("form.pdf"));
        QCOMPARE(calistir({QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("-o"), pdf}).kod, 0);
        const QRect pngde = cizilenKutu(resim);
        const QRect pdfde = cizilenKutu(pdfSayfasi(pdf, 100));
        const auto yakin = [](int a, int b) { return qAbs(a - b) <= 1; };
        QVERIFY2(yakin(pngde.left(), pdfde.left()) && yakin(pngde.top(), pdfde.top())
                     && yakin(pngde.right(), pdfde.right()) && yakin(pngde.bottom(), pdfde.bottom()),
                 qPrintable(QStringLiteral("PNG %1,%2 %3x%4, PDF %5,%6 %7x%8")
                                .arg(pngde.x()).arg(pngde.y()).arg(pngde.width()).arg(pngde.height())
                                .arg(pdfde.x()).arg(pdfde.y()).arg(pdfde.width()).arg(pdfde.height())));
    }

    // --answer-sheet draws the answer sheet over the same box: no green grid,
    // the fields' red bubbles where the proof has them, the PNG and the PDF
    // alike.
    void renderCevapKagidi()
    {
        QTemporaryDir dizin;
        const QString pdf = dizin.filePath(QStringLiteral("cevap.pdf"));
        const QString png = dizin.filePath(QStringLiteral("cevap.png"));
        const QString prova = dizin.filePath(QStringLiteral("prova.pdf"));
        for (const QString &cikti : {pdf, png}) {
            QStringList argumanlar{QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("--answer-sheet"),
                                   QStringLiteral("-o"), cikti};
            if (cikti == png)
                argumanlar << QStringLiteral("--dpi") << QStringLiteral("100");
            const Sonuc s = calistir(argumanlar);
            QCOMPARE(s.kod, 0);
            QCOMPARE(s.hata, QString());
        }
        QCOMPARE(calistir({QStringLiteral("render"), veri("ogrenci.fmt"), QStringLiteral("-o"), prova}).kod, 0);

        const QImage kagit = pdfSayfasi(pdf, 100);
        const QImage provaResmi = pdfSayfasi(prova, 100);
        const auto renkli = [](const QImage &r, auto kosul) {
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    if (kosul(QColor(r.pixel(x, y))))
                        return true;
            return false;
        };
        const auto yesil = [](const QColor &c) { return c.green() > c.red() + 15 && c.green() > c.blue() + 15; };
        const auto kirmizi = [](const QColor &c) { return c.red() > 200 && c.green() < 120 && c.blue() < 120; };
        QVERIFY(renkli(provaResmi, yesil));
        QVERIFY(!renkli(kagit, yesil));
        QVERIFY(renkli(kagit, kirmizi));
        // The fields' bubbles: the red parts of both pages lie in one box.
        const auto kirmiziKutu = [&](const QImage &r) {
            QRect k;
            for (int y = 0; y < r.height(); ++y)
                for (int x = 0; x < r.width(); ++x)
                    if (kirmizi(QColor(r.pixel(x, y))))
                        k |= QRect(x, y, 1, 1);
            return k;
        };
        const QRect kagittaKirmizi = kirmiziKutu(kagit);
        const QRect provadaKirmizi = kirmiziKutu(provaResmi);
        QVERIFY2(qAbs(kagittaKirmizi.left() - provadaKirmizi.left()) <= 1
                     && qAbs(kagittaKirmizi.bottom() - provadaKirmizi.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 / %3,%4")
                                .arg(kagittaKirmizi.left()).arg(kagittaKirmizi.bottom())
                                .arg(provadaKirmizi.left()).arg(provadaKirmizi.bottom())));
        const QImage pngResmi = QImage(png).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(pngResmi.size(), QSize(827, 1169));
        const QRect pngde = kirmiziKutu(pngResmi);
        QVERIFY(qAbs(pngde.left() - kagittaKirmizi.left()) <= 1 && qAbs(pngde.top() - kagittaKirmizi.top()) <= 1);
    }

    // What cannot be drawn is said on stderr with exit code 2, and no file
    // is left behind.
    void renderHatalari_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("cikti");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("missing file") << QStringList{"render", "yok.fmt", "-o"} << "form.pdf"
                                      << "Cannot open file \"yok.fmt\". ";
        QTest::newRow("bad line") << QStringList{"render", veri("hatali.fmt"), "-o"} << "form.png"
                                  << veri("hatali.fmt") + ":3: '1x' is not a valid integer value";
        QTest::newRow("unknown extension") << QStringList{"render", veri("ogrenci.fmt"), "-o"} << "form.jpg"
                                           << ".pdf ya da .png";
        QTest::newRow("no extension") << QStringList{"render", veri("ogrenci.fmt"), "-o"} << "form"
                                      << ".pdf ya da .png";
        QTest::newRow("unwritable output") << QStringList{"render", veri("ogrenci.fmt"), "-o"} << "yok/form.pdf"
                                           << "Cannot create file \"yok/form.pdf\"";
        QTest::newRow("dpi out of range") << QStringList{"render", veri("ogrenci.fmt"), "--dpi", "20", "-o"}
                                          << "form.png" << "--dpi";
        QTest::newRow("dpi for a PDF") << QStringList{"render", veri("ogrenci.fmt"), "--dpi", "200", "-o"}
                                       << "form.pdf" << "--dpi";
    }

    void renderHatalari()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, cikti);
        QFETCH(QString, mesaj);
        QTemporaryDir dizin;
        const Sonuc s = calistir(argumanlar << cikti, dizin.path());
        QCOMPARE(s.kod, 2);
        QCOMPARE(s.cikti, QString());
        QVERIFY2(s.hata.startsWith(QStringLiteral("velmora-fmt: ")) && s.hata.contains(mesaj), qPrintable(s.hata));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // A named pipe (or anything that is no regular file) is refused at
    // once by every command: nothing waits for a writer.
    void duzDosyaDegil_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::newRow("check") << QStringList{"check"};
        QTest::newRow("summary") << QStringList{"summary"};
        QTest::newRow("render") << QStringList{"render", "-o", "form.pdf"};
    }

    void duzDosyaDegil()
    {
        QFETCH(QStringList, argumanlar);
        QTemporaryDir dizin;
        const QString boru = dizin.filePath(QStringLiteral("boru.fmt"));
        QVERIFY(::mkfifo(QFile::encodeName(boru).constData(), 0600) == 0);
        const Sonuc s = calistir(argumanlar << boru, dizin.path());
        QCOMPARE(s.kod, 2);
        QVERIFY2(s.hata.startsWith(QStringLiteral("velmora-fmt: Cannot open file \"%1\". ").arg(boru))
                     && s.hata.contains(QStringLiteral("FIFO")),
                 qPrintable(s.hata));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // Past the file size limit a write fails as a write: said as a full
    // disk is, exit code 2, and no file (or part of one) left behind.
    void boyutSiniri_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("cikti");
        QTest::newRow("summary") << QStringList{"summary", veri("ogrenci.fmt"), "-o"} << "ozet.txt";
        QTest::newRow("render PDF") << QStringList{"render", veri("ogrenci.fmt"), "-o"} << "form.pdf";
        QTest::newRow("render PNG") << QStringList{"render", veri("ogrenci.fmt"), "--dpi", "50", "-o"}
                                    << "form.png";
    }

    void boyutSiniri()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, cikti);
        QTemporaryDir dizin;
        const Sonuc s = calistir(argumanlar << cikti, dizin.path(), QString(), 16);
        QCOMPARE(s.kod, 2);
        QVERIFY2(s.hata.startsWith(QStringLiteral("velmora-fmt: Cannot create file \"%1\". ").arg(cikti))
                     && s.hata.contains(QStringLiteral("Dosya boyutu sınırı aşıldı")),
                 qPrintable(s.hata));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
    }

    // An output is never one of the command's own inputs nor another of its
    // outputs, by whatever name it is given (a symbolic link, a hard link,
    // another path); a form is never an output. Refused before anything is
    // read or written: exit 2, both files named, every input as it was.
    void ciktiKorumasi_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<QString>("hedef");   // the output refused
        QTest::addColumn<QString>("girdi");   // the file it would replace; empty: none
        const QStringList okuma{"read", "F.fmt", "S.png"};
        QTest::newRow("read -o the form") << okuma + QStringList{"-o", "F.fmt"} << "F.fmt" << "F.fmt";
        QTest::newRow("read -o the form by another path") << okuma + QStringList{"-o", "./F.fmt"} << "./F.fmt"
                                                          << "F.fmt";
        QTest::newRow("read --csv the form") << okuma + QStringList{"-o", "out.txt", "--csv", "F.fmt"} << "F.fmt"
                                             << "F.fmt";
        QTest::newRow("read -o the scan") << okuma + QStringList{"-o", "S.png"} << "S.png" << "S.png";
        QTest::newRow("read -o a link to the form") << okuma + QStringList{"-o", "link.txt"} << "link.txt" << "F.fmt";
        QTest::newRow("read -o a hard link to the form") << okuma + QStringList{"-o", "hard.txt"} << "hard.txt"
                                                         << "F.fmt";
        QTest::newRow("read -o the form's notes file") << okuma + QStringList{"-o", "F.vmnot"} << "F.vmnot"
                                                       << "F.vmnot";
        QTest::newRow("read -o and --csv the same") << okuma + QStringList{"-o", "out.txt", "--csv", "out.txt"}
                                                    << "out.txt" << "out.txt";
        QTest::newRow("read -o and --csv one file through a link not yet pointing anywhere")
            << okuma + QStringList{"-o", "dang.txt", "--csv", "nowhere.txt"} << "nowhere.txt" << "dang.txt";
        QTest::newRow("read -o another form") << okuma + QStringList{"-o", "other.FMT"} << "other.FMT" << QString();
        QTest::newRow("summary -o the form") << QStringList{"summary", "F.fmt", "-o", "F.fmt"} << "F.fmt" << "F.fmt";
        QTest::newRow("summary -o a link to the form") << QStringList{"summary", "F.fmt", "-o", "link.txt"}
                                                       << "link.txt" << "F.fmt";
        QTest::newRow("render -o the notes' picture")
            << QStringList{"render", "F.fmt", "--answer-sheet", "-o", "logo.png"} << "logo.png" << "logo.png";
        QTest::newRow("render -o the notes file's hard link")
            << QStringList{"render", "F.fmt", "-o", "notlar.pdf"} << "notlar.pdf" << "F.vmnot";
        QTest::newRow("split -o its input") << QStringList{"split", "F.fmt", "x.csv", "-o", "x.csv"} << "x.csv"
                                            << "x.csv";
        QTest::newRow("split -o the form") << QStringList{"split", "form.csv", "rec.txt", "-o", "form.csv"}
                                           << "form.csv" << "form.csv";
    }

    void ciktiKorumasi()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(QString, hedef);
        QFETCH(QString, girdi);
        QTemporaryDir dizin;
        const QDir d(dizin.path());
        QByteArray form;
        {
            QFile f(veri("ogrenci.fmt"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            form = f.readAll();
        }
        const QMap<QString, QByteArray> dosyalar{
            {"F.fmt", form},
            {"form.csv", form},
            {"F.vmnot", "{\"bicim\": \"velmora-fmt notları\", \"surum\": 1, \"fmtSha256\": \"\", \"alanlar\": [],"
                        " \"metinler\": [], \"resimler\": [{\"hucreler\": [0, 0, 4, 4], \"dosya\": \"logo.png\"}]}"},
            {"logo.png", "bir resim"},
            {"S.png", "bir tarama"},
            {"rec.txt", "12345678\r\n"},
            {"x.csv", "12345678\r\n"},
        };
        for (auto i = dosyalar.begin(); i != dosyalar.end(); ++i) {
            QFile f(d.filePath(i.key()));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(i.value());
        }
        QVERIFY(QFile::link(QStringLiteral("F.fmt"), d.filePath(QStringLiteral("link.txt"))));
        QVERIFY(QFile::link(QStringLiteral("nowhere.txt"), d.filePath(QStringLiteral("dang.txt"))));
        QVERIFY(::link(QFile::encodeName(d.filePath("F.fmt")).constData(),
                       QFile::encodeName(d.filePath("hard.txt")).constData())
                == 0);
        QVERIFY(::link(QFile::encodeName(d.filePath("F.vmnot")).constData(),
                       QFile::encodeName(d.filePath("notlar.pdf")).constData())
                == 0);
        const auto liste = [&] {
            return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QStringList once = liste();

        const Sonuc s = calistir(argumanlar, dizin.path());
        QCOMPARE(s.kod, 2);
        const QString onEk = QStringLiteral("velmora-fmt: Cannot create file \"%1\". ").arg(hedef);
        QVERIFY2(s.hata.startsWith(onEk), qPrintable(s.hata));
        if (girdi.isEmpty())
            QVERIFY2(s.hata.contains(QStringLiteral(".fmt")), qPrintable(s.hata));
        else
            QVERIFY2(s.hata.mid(onEk.size()).contains(girdi + u'"'), qPrintable(s.hata));
        for (auto i = dosyalar.begin(); i != dosyalar.end(); ++i) {
            QFile f(d.filePath(i.key()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == i.value(), qPrintable(i.key()));
        }
        QCOMPARE(QFileInfo(d.filePath("link.txt")).symLinkTarget(), QFileInfo(d.filePath("F.fmt")).absoluteFilePath());
        QVERIFY(QFileInfo(d.filePath("dang.txt")).isSymLink());
        QCOMPARE(liste(), once);
    }

    // On a full disk or past the file size limit every writer fails the
    // same way: exit 2, the reason named ("Diskte yer kalmadı", "Dosya
    // boyutu sınırı"), never "Unknown error"; the old file whole, nothing
    // of a temporary left. A reading's records and table land together or
    // not at all: records beside a table that failed stay the old ones.
    void eskiDosyaKalir_data()
    {
        QTest::addColumn<QStringList>("argumanlar");   // OUT: the output on the full disk; REC: one off it
        QTest::addColumn<bool>("doluDisk");            // else the file size limit
        QTest::addColumn<qint64>("sinir");
        QTest::addColumn<QString>("neden");
        const QString form = veri("ogrenci.fmt");
        const QList<QPair<QString, QStringList>> komutlar{
            {"summary", {"summary", form, "-o", "OUT.txt"}},
            {"render PDF", {"render", form, "-o", "OUT.pdf"}},
            {"render PNG", {"render", form, "--dpi", "50", "-o", "OUT.png"}},
            {"read -o", {"read", form, "S.png", "-o", "OUT.txt"}},
            {"read --csv", {"read", form, "S.png", "-o", "REC", "--csv", "OUT.csv"}},
            {"split CSV", {"split", form, "KAYIT", "-o", "OUT.csv"}},
            {"split XLSX", {"split", form, "KAYIT", "-o", "OUT.xlsx"}},
        };
        for (const auto &[ad, a] : komutlar) {
            // A limit below every output, the records of one empty line
            // (2 bytes) included; a table's is past 16 bytes.
            const qint64 sinir = ad == QLatin1String("read --csv") ? 16 : 1;
            QTest::newRow(qPrintable(ad + QStringLiteral(", file size limit"))) << a << false << sinir
                                                                                  << "Dosya boyutu sınırı aşıldı";
            QTest::newRow(qPrintable(ad + QStringLiteral(", full disk"))) << a << true << qint64(0)
                                                                            << "Diskte yer kalmadı";
        }
        // libxlsxwriter packs parts it wrote to scratch files: one cut off
        // at the limit would be packed as it is into a workbook that fits.
        QTest::newRow("split XLSX, a part cut off at the limit")
            << QStringList{"split", form, "BUYUK", "-o", "OUT.xlsx"} << false << qint64(1024000)
            << "Dosya boyutu sınırı aşıldı";
    }

    void eskiDosyaKalir()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(bool, doluDisk);
        QFETCH(qint64, sinir);
        QFETCH(QString, neden);
        QTemporaryDir dizin;
        const QDir d(dizin.path());
        const QString hedefKlasor = d.filePath(QStringLiteral("hedef"));
        std::unique_ptr<DoluDisk> disk;
        if (doluDisk) {
            disk = std::make_unique<DoluDisk>(hedefKlasor);
            if (!disk->tamam())
                QSKIP("a full disk needs a tmpfs of its own: mounting is not allowed here");
        } else {
            QVERIFY(d.mkpath(hedefKlasor));
        }
        const auto yaz = [](const QString &ad, const QByteArray &b) {
            QFile f(ad);
            return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
        };
        QByteArray buyuk;
        for (int i = 0; i < 20000; ++i)
            buyuk += QByteArray::number(10000000 + i * 7919 % 90000000).left(8) + QByteArray(20, ' ') + "A\r\n";
        QVERIFY(yaz(d.filePath("S.png"), "bir tarama"));
        QVERIFY(yaz(d.filePath("kayit.txt"), "12345678\r\n"));
        QVERIFY(yaz(d.filePath("buyuk.txt"), buyuk));
        const QByteArray eski = "eski\r\n";
        const QByteArray eskiKayit = "eski kayıt\r\n";
        QString cikti;
        for (QString &a : argumanlar) {
            if (a.startsWith(QLatin1String("OUT"))) {
                a = cikti = hedefKlasor + QStringLiteral("/cikti") + a.mid(3);
                QVERIFY(yaz(a, eski));
            } else if (a == QLatin1String("REC")) {
                a = d.filePath(QStringLiteral("kayitlar.txt"));
                QVERIFY(yaz(a, eskiKayit));
            } else if (a == QLatin1String("KAYIT")) {
                a = d.filePath(QStringLiteral("kayit.txt"));
            } else if (a == QLatin1String("BUYUK")) {
                a = d.filePath(QStringLiteral("buyuk.txt"));
            }
        }
        if (disk)
            QVERIFY(disk->doldur());

        const Sonuc s = calistir(argumanlar, dizin.path(), QString(), rlim_t(sinir));
        QCOMPARE(s.kod, 2);
        QVERIFY2(s.hata.contains(QStringLiteral("velmora-fmt: Cannot create file \"%1\". ").arg(cikti))
                     && s.hata.contains(neden) && !s.hata.contains(QStringLiteral("Unknown error")),
                 qPrintable(s.hata));
        QFile f(cikti);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eski);
        if (argumanlar.contains(d.filePath(QStringLiteral("kayitlar.txt")))) {
            QFile k(d.filePath(QStringLiteral("kayitlar.txt")));
            QVERIFY(k.open(QIODevice::ReadOnly));
            QCOMPARE(k.readAll(), eskiKayit);
        }
        QStringList kalan = QDir(hedefKlasor).entryList(QDir::Files | QDir::Hidden);
        kalan.removeAll(DoluDisk::DolguAdi);
        QCOMPARE(kalan, QStringList{QFileInfo(cikti).fileName()});
    }

    // read refuses a form its records would come out wrong with, before a
    // page is read: one without a field, one with check's errors (which it
    // lists as check does). Warnings alone leave the reading as it is.
    void okunamazForm_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no field") << QByteArray("60=48=3=T=BOŞ\r\n") << 2 << "formda hiç alan yok";
        QTest::newRow("a field past the columns") << SorunluForm << 2 << "denetim formda 1 hata buldu";
        QTest::newRow("two fields over one bubble")
            << QByteArray("60=48=3=T=\r\n05=14=03=03=H=D=0123456789=X=[A]\r\n05=14=03=03=H=D=0123456789=X=[B]\r\n")
            << 2 << "hata buldu";
        // A field without a name is a warning: read as the reader would.
        QTest::newRow("a warning only") << QByteArray("60=48=3=T=\r\n05=14=03=03=H=D=0123456789=X=[]\r\n") << 1
                                        << "S.png: ";
    }

    void okunamazForm()
    {
        QFETCH(QByteArray, form);
        QFETCH(int, kod);
        QFETCH(QString, mesaj);
        QTemporaryDir dizin;
        const QString fmt = dizin.filePath(QStringLiteral("form.fmt"));
        const QString tarama = dizin.filePath(QStringLiteral("S.png"));
        const QString cikti = dizin.filePath(QStringLiteral("kayitlar.txt"));
        for (const auto &[ad, b] : {std::pair{fmt, form}, std::pair{tarama, QByteArray("bir tarama değil")}}) {
            QFile f(ad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(b);
        }
        const Sonuc s = calistir({QStringLiteral("read"), fmt, tarama, QStringLiteral("-o"), cikti,
                                  QStringLiteral("--csv"), cikti + QStringLiteral(".csv")});
        QCOMPARE(s.kod, kod);
        QVERIFY2(s.hata.contains(mesaj), qPrintable(s.hata));
        QCOMPARE(QFile::exists(cikti), kod != 2);
        QCOMPARE(QFile::exists(cikti + QStringLiteral(".csv")), kod != 2);
        if (kod == 2) {
            QVERIFY2(s.hata.contains(QStringLiteral("velmora-fmt: %1: ").arg(fmt)), qPrintable(s.hata));
            // check's own lines come first, as check writes them.
            const Sonuc denetim = calistir({QStringLiteral("check"), fmt});
            QVERIFY2(s.hata.startsWith(denetim.cikti), qPrintable(s.hata));
        }
    }

    // Two readings into the same files never run side by side: while one
    // holds an output's lock, another refuses at once (exit 2), its files
    // untouched. A lock file left behind by a run that was killed is no
    // lock: the system let go of it with the process.
    void ikiOkumaBirdenYazmaz()
    {
        QTemporaryDir dizin;
        const QString tarama = dizin.filePath(QStringLiteral("S.png"));
        const QString kayitlar = dizin.filePath(QStringLiteral("kayitlar.txt"));
        const QString tablo = dizin.filePath(QStringLiteral("tablo.csv"));
        const QString baglanti = dizin.filePath(QStringLiteral("baglanti.csv"));
        for (const QString &ad : {tarama, kayitlar, tablo}) {
            QFile f(ad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski\r\n");
        }
        QVERIFY(QFile::link(QStringLiteral("tablo.csv"), baglanti));
        const QStringList okuma{QStringLiteral("read"), veri("ogrenci.fmt"), tarama, QStringLiteral("-o"), kayitlar,
                                QStringLiteral("--csv")};

        // The table's lock, held as another run holds it; the second run
        // names the table through a link.
        const QByteArray kilitYolu = QFile::encodeName(okumaKilidiYolu(tablo));
        QCOMPARE(okumaKilidiYolu(baglanti), okumaKilidiYolu(tablo));
        const int kilit = ::open(kilitYolu.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(kilit >= 0);
        QCOMPARE(::flock(kilit, LOCK_EX | LOCK_NB), 0);
        const Sonuc ikinci = calistir(okuma + QStringList{baglanti});
        QCOMPARE(ikinci.kod, 2);
        QVERIFY2(ikinci.hata.contains(QStringLiteral("Cannot create file \"%1\". ").arg(baglanti))
                     && ikinci.hata.contains(QStringLiteral("başka bir okuma")),
                 qPrintable(ikinci.hata));
        for (const QString &ad : {kayitlar, tablo}) {
            QFile f(ad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("eski\r\n"));
        }

        // Let go, as the end of a killed run lets go: the file is still there.
        ::close(kilit);
        QVERIFY(QFile::exists(QFile::decodeName(kilitYolu)));
        const Sonuc sonra = calistir(okuma + QStringList{baglanti});
        QCOMPARE(sonra.kod, 1);   // the page is no sheet, but the files are written
        QFile f(kayitlar);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\r\n"));
        QVERIFY(QFileInfo(baglanti).isSymLink());
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 (QStringList{"S.png", "baglanti.csv", "kayitlar.txt", "tablo.csv"}));
    }

    // In English the help, the usage errors and the problems check reports
    // are English; the texts the file format fixes stay as they are.
    void ingilizce_data()
    {
        QTest::addColumn<QStringList>("secenek");
        QTest::addColumn<QString>("dil");
        QTest::newRow("--lang en") << QStringList{"--lang", "en"} << QString();
        QTest::newRow("LANGUAGE=en") << QStringList{} << "en_GB";
    }

    void ingilizce()
    {
        QFETCH(QStringList, secenek);
        QFETCH(QString, dil);
        const Sonuc yardim = calistir(QStringList(secenek) << QStringLiteral("--help"), QString(), dil);
        QCOMPARE(yardim.kod, 0);
        QVERIFY2(yardim.cikti.startsWith(QStringLiteral("Usage: velmora-fmt")), qPrintable(yardim.cikti));

        const QString hatali = veri("hatali.fmt");
        const Sonuc denetim = calistir(QStringList(secenek) << QStringLiteral("check") << hatali, QString(), dil);
        QCOMPARE(denetim.kod, 1);
        QVERIFY2(denetim.cikti.contains(hatali + QStringLiteral(":4: Field \"SONRAKİ\" is laid out HORIZONTAL")),
                 qPrintable(denetim.cikti));

        const Sonuc kullanim = calistir(QStringList(secenek) << QStringLiteral("summary"), QString(), dil);
        QCOMPARE(kullanim.kod, 2);
        QVERIFY2(kullanim.hata.contains(QStringLiteral("give exactly one FMT file")), qPrintable(kullanim.hata));

        // The conversion error is the format's own text in every language.
        const Sonuc ozet = calistir(QStringList(secenek) << QStringLiteral("summary") << hatali, QString(), dil);
        QCOMPARE(ozet.hata, QStringLiteral("velmora-fmt: %1:3: '1x' is not a valid integer value\n").arg(hatali));
    }

    void yardimVeSurum()
    {
        for (const QString &secenek : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const Sonuc s = calistir({secenek});
            QCOMPARE(s.kod, 0);
            for (const char *parca : {"velmora-fmt check FORM.fmt...", "velmora-fmt summary FORM.fmt [-o ",
                                      "velmora-fmt render FORM.fmt -o ", "--version"})
                QVERIFY2(s.cikti.contains(QString::fromUtf8(parca)), parca);
        }
        const Sonuc surum = calistir({QStringLiteral("--version")});
        QCOMPARE(surum.kod, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^Velmora FMT \\d+\\.\\d+(\\.\\d+)*\n$")).match(surum.cikti).hasMatch(),
                 qPrintable(surum.cikti));
    }

    // What opens the window and with which file; everything else is a
    // command, answered without one.
    void pencereMi_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::addColumn<bool>("pencere");
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("cizim");
        QTest::newRow("dosyasız") << QStringList{} << true << QString() << false;
        QTest::newRow("dosya") << QStringList{"form.fmt"} << true << "form.fmt" << false;
        QTest::newRow("yalnız ilki sayılır") << QStringList{"a.fmt", "b.fmt"} << true << "a.fmt" << false;
        QTest::newRow("Qt'nin pencere seçenekleri") << QStringList{"-platform", "offscreen", "-reverse", "form.fmt"}
                                                    << true << "form.fmt" << false;
        QTest::newRow("tireyle başlayan ad") << QStringList{"--", "-form.fmt"} << true << "-form.fmt" << false;
        QTest::newRow("komut adını taşımayan dosya") << QStringList{"check.fmt"} << true << "check.fmt" << false;
        QTest::newRow("--help dosya adı değil") << QStringList{"--help"} << false << QString() << false;
        QTest::newRow("-v") << QStringList{"-v"} << false << QString() << false;
        QTest::newRow("check") << QStringList{"check", "form.fmt"} << false << QString() << false;
        QTest::newRow("summary") << QStringList{"summary", "form.fmt"} << false << QString() << false;
        QTest::newRow("render") << QStringList{"render", "form.fmt", "-o", "a.pdf"} << false << QString() << true;
        QTest::newRow("bilinmeyen seçenek") << QStringList{"--yok", "form.fmt"} << false << QString() << false;
    }

    void pencereMi()
    {
        QFETCH(QStringList, argumanlar);
        QFETCH(bool, pencere);
        QFETCH(QString, dosya);
        QFETCH(bool, cizim);
        const KomutSatiri k = komutSatiriniAyir(QStringList{QStringLiteral("velmora-fmt")} + argumanlar);
        QCOMPARE(k.pencere, pencere);
        QCOMPARE(k.dosya, dosya);
        QCOMPARE(k.cizim, cizim);
    }

    // Usage mistakes are answered on stderr with exit code 2, never by
    // opening a window or writing a file.
    void kullanimHatalari_data()
    {
        QTest::addColumn<QStringList>("argumanlar");
        QTest::newRow("bilinmeyen seçenek") << QStringList{QStringLiteral("--bilinmeyen")};
        QTest::newRow("dosyasız check") << QStringList{QStringLiteral("check")};
        QTest::newRow("iki dosyalı summary") << QStringList{QStringLiteral("summary"), veri("ogrenci.fmt"), veri("ogrenci.fmt")};
        QTest::newRow("değersiz -o") << QStringList{QStringLiteral("summary"), veri("ogrenci.fmt"), QStringLiteral("-o")};
        QTest::newRow("check ile -o") << QStringList{QStringLiteral("check"), veri("ogrenci.fmt"), QStringLiteral("-o"),
                                                     QStringLiteral("x.txt")};
        QTest::newRow("komutsuz -o") << QStringList{veri("ogrenci.fmt"), QStringLiteral("-o"), QStringLiteral("x.txt")};
        QTest::newRow("çıktısız render") << QStringList{QStringLiteral("render"), veri("ogrenci.fmt")};
        QTest::newRow("summary ile --answer-sheet")
            << QStringList{QStringLiteral("summary"), veri("ogrenci.fmt"), QStringLiteral("--answer-sheet")};
        QTest::newRow("komutsuz --answer-sheet") << QStringList{veri("ogrenci.fmt"), QStringLiteral("--answer-sheet")};
    }

    void kullanimHatalari()
    {
        QFETCH(QStringList, argumanlar);
        QTemporaryDir dizin;
        const Sonuc s = calistir(argumanlar, dizin.path());
        QCOMPARE(s.kod, 2);
        QCOMPARE(s.cikti, QString());
        QVERIFY2(s.hata.startsWith(QStringLiteral("velmora-fmt: ")), qPrintable(s.hata));
        QVERIFY2(s.hata.contains(QStringLiteral("--help")), qPrintable(s.hata));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{});
    }
};

QTEST_MAIN(TestCli)
#include "test_cli.moc"
