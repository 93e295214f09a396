/*
 * Reads the same arguments twice: komutSatiriniAyir decides whether a window or a command is
 * wanted, and komutuCalistir later parses them again, reports what is wrong and runs the command.
 * Both passes set up their parser through tanimla, so they agree on what is an option, an option's
 * value or a file. The first pass prints nothing; even an unknown option only clears `pencere`,
 * and its message comes from the second. For check, summary and render, options and operands are
 * checked before the command function is called, so a usage error ends with 2 before a form is
 * opened.
 */
#include "cli/KomutSatiri.h"

#include "cli/AltKomutlar.h"
#include "cli/OkumaKomutlari.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>

namespace {

// Compared exactly, case included, with the first positional argument, so a form file called
// "check" has to be given as "./check" to open in the window. A name added here also needs its own
// branch in komutuCalistir, since whatever passes the other branches there is handled as render.
const QStringList AltKomutAdlari = {QStringLiteral("check"), QStringLiteral("summary"), QStringLiteral("render"),
                                      QStringLiteral("read"), QStringLiteral("split")};

// The macro only marks the text for extraction; the lookup happens when komutuCalistir prints it,
// with the same "KomutSatiri" context. The whole text is the lookup key, so a change to it here
// has to be followed in the translations.
const char *const Yardim = QT_TRANSLATE_NOOP("KomutSatiri",
    "Kullanım: velmora-fmt [FORM.fmt]\n"
    "          velmora-fmt check FORM.fmt...\n"
    "          velmora-fmt summary FORM.fmt [-o ÇIKTI]\n"
    "          velmora-fmt render FORM.fmt -o ÇIKTI.pdf|ÇIKTI.png [--dpi N] [--answer-sheet]\n"
    "          velmora-fmt read FORM.fmt TARAMA... -o ÇIKTI.txt [--csv ÇIKTI.csv] [--blank C] [--multi C]\n"
    "          velmora-fmt split FORM.fmt OKUYUCU_ÇIKTISI.txt -o ÇIKTI.csv|ÇIKTI.xlsx\n"
    "\n"
    "Velmora FMT optik okuyucu formlarının FMT dosyalarını tasarlar. Bir dosya adıyla\n"
    "başlatıldığında o dosyayı penceresinde açar. Aşağıdaki komutlar pencere açmadan,\n"
    "ekran olmadan çalışır:\n"
    "\n"
    "  check     formları denetler; her sorunu \"DOSYA:SATIR: ileti\" olarak yazar\n"
    "            (SATIR dosyanın satırı; iletilerdeki satır ve sütun numaraları\n"
    "            dosyadaki, okuyucunun numaralarıdır: şerit soldaysa satırlar\n"
    "            alttan sayılır, sütunlar hep şeritten)\n"
    "  summary   alan özeti dosyasını ana pencerenin \"Bilgileri Kaydet\" komutuyla\n"
    "            aynı baytlarla yazar; -o verilmezse standart çıktıya\n"
    "  render    formun basılı sayfasını \"PDF Kaydet\" ile aynı PDF ya da A4 sayfanın\n"
    "            PNG resmi olarak çizer (beyaz zemin, öntanımlı 300 dpi); --answer-sheet\n"
    "            ile yerleşim provası yerine öğrencilerin dolduracağı cevap kâğıdını çizer\n"
    "  read      doldurulmuş sayfaların taramalarını (PNG, JPEG, TIFF, PDF) formla\n"
    "            okur; her sayfa için okuyucunun kaydını bir satır olarak yazar\n"
    "  split     okuyucunun çıktı dosyasını alan adlarıyla sütunlara böler\n"
    "\n"
    "Seçenekler:\n"
    "  -h, --help             bu yardımı gösterir\n"
    "  -v, --version          sürümü gösterir\n"
    "  -o, --output <DOSYA>   summary, render, read ve split için çıktı dosyası\n"
    "  --dpi <N>              render için PNG çözünürlüğü, 50 ile 600 arası\n"
    "  --answer-sheet         render: cevap kâğıdı (beyaz sayfa, zamanlama işaretleri,\n"
    "                         alanların kabarcıkları, başlıklar, soru numaraları, metinler)\n"
    "  --csv <DOSYA>          read: kayıtlar alanlara bölünmüş olarak CSV'ye de\n"
    "  --blank <C>            read: işaretsiz konumun karakteri (öntanımlı boşluk)\n"
    "  --multi <C>            read: birden çok işaretli konumun karakteri (öntanımlı *)\n"
    "  --lang <tr|en>         arayüzün dili (öntanımlı: Türkçe; ortam İngilizce\n"
    "                         istiyorsa İngilizce)\n"
    "\n"
    "Adı \"-\" ile başlayan bir dosya \"--\" ardından verilir: velmora-fmt -- -form.fmt\n"
    "\n"
    "Çıkış kodları: 0 sorun yok, 1 denetimde sorun bulundu ya da bir sayfa okunamadı,\n"
    "2 kullanım ya da dosya hatası.\n");

void tanimla(QCommandLineParser &p)
{
    // Qt's own window options are single-dash words ("-platform offscreen"):
    // read that way they are known options, and the file after them stays
    // the file. QApplication takes them out of the arguments itself.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help and version are plain options here: parse() only records them, and komutuCalistir
    // answers them itself. The descriptions stay empty because the help printed is the text of
    // Yardim.
    p.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()));
    p.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, QString()));
    p.addOption(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("DOSYA")));
    p.addOption(QCommandLineOption(QStringLiteral("dpi"), QString(), QStringLiteral("N")));
    p.addOption(QCommandLineOption(QStringLiteral("answer-sheet"), QString()));
    for (const char *ad : {"csv", "blank", "multi"})
        p.addOption(QCommandLineOption(QString::fromLatin1(ad), QString(), QStringLiteral("DEĞER")));
    // These take a value and must be declared so: in "-platform offscreen form.fmt" the parser
    // would otherwise leave "offscreen" as the first positional argument, and it would be taken
    // for the file.
    for (const char *ad : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                           "qwindowicon", "qwindowtitle", "style", "stylesheet", "display", "geometry", "session",
                           "title", "name", "qmljsdebugger"}) {
        QCommandLineOption o(QString::fromLatin1(ad), QString(), QStringLiteral("DEĞER"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
    // The opposite case: these are bare switches. Declared with a value, "-sync form.fmt" would
    // swallow the file name.
    for (const char *ad : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption o(QString::fromLatin1(ad), QString());
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        p.addOption(o);
    }
}

void ciktiYaz(const QString &metin)
{
    const QByteArray b = metin.toLocal8Bit();
    std::fwrite(b.constData(), 1, std::size_t(b.size()), stdout);
    std::fflush(stdout);
}

// Returns the exit code for a usage error, so that a caller can report and leave in one return
// statement.
int kullanimHatasi(const QString &mesaj)
{
    hataYaz(mesaj);
    hataYaz(QCoreApplication::translate("KomutSatiri", "Yardım için: velmora-fmt --help"));
    return 2;
}

} // namespace

KomutSatiri komutSatiriniAyir(const QStringList &argumanlar)
{
    QCommandLineParser p;
    tanimla(p);
    KomutSatiri k;
    const bool okundu = p.parse(argumanlar);
    // Still filled in when the options did not parse, which is why `cizim` also asks for `okundu`.
    const QStringList konumlu = p.positionalArguments();
    // render draws the page; read draws it too, to know the ink of the
    // characters printed in the bubbles.
    k.cizim = okundu && !konumlu.isEmpty()
              && (konumlu.first() == QLatin1String("render") || konumlu.first() == QLatin1String("read"));
    // Anything that is not a plain start with a file (an unknown option
    // too) goes to the command side, which answers on stderr: a mistyped
    // option never opens a window with it as a file name.
    if (!okundu || p.isSet(QStringLiteral("help")) || p.isSet(QStringLiteral("version"))
        || p.isSet(QStringLiteral("output")) || p.isSet(QStringLiteral("dpi")) || p.isSet(QStringLiteral("answer-sheet"))
        || p.isSet(QStringLiteral("csv"))
        || p.isSet(QStringLiteral("blank")) || p.isSet(QStringLiteral("multi"))) {
        k.pencere = false;
        return k;
    }
    if (!konumlu.isEmpty() && AltKomutAdlari.contains(konumlu.first())) {
        k.pencere = false;
        return k;
    }
    // As always, only the first argument counts.
    k.dosya = konumlu.value(0);
    // `pencere` keeps its default of true here, and `dosya` is empty when no argument was given,
    // because value(0) of an empty list is an empty string.
    return k;
}

namespace {

// The file errors of the command line are the format's own English texts
// ("Cannot open file \"%1\". %2") in every language; the system's reason
// after them comes from Qt's file layer, which the Turkish Qt translation
// would put into Turkish. Installed last, this is asked first and keeps
// those reasons as Qt writes them, so that one message is one language.
class DosyaNedenleriCevrilmez : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *baglam, const char *kaynak, const char *, int) const override
    {
        // Returning the source text counts as a translation found, so the translators installed
        // earlier are not asked for this context.
        if (qstrcmp(baglam, "QIODevice") == 0)
            return QString::fromUtf8(kaynak);
        // A null string means "not found here": Qt goes on to the next translator, and the
        // program's other texts are translated as usual.
        return QString();
    }
    // A QTranslator with no file loaded reports itself empty; this one answers from code, so it
    // has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

int komutuCalistir(const QStringList &argumanlar)
{
    // Static because installTranslator does not take ownership: the object has to outlive every
    // translation made after this call.
    static DosyaNedenleriCevrilmez nedenler;
    QCoreApplication::installTranslator(&nedenler);
    QCommandLineParser p;
    tanimla(p);
    if (!p.parse(argumanlar))
        return kullanimHatasi(p.errorText());
    // Asked before any check of the command, so "render --help" prints the help although its file
    // and -o are absent.
    if (p.isSet(QStringLiteral("help"))) {
        ciktiYaz(QCoreApplication::translate("KomutSatiri", Yardim));
        return 0;
    }
    if (p.isSet(QStringLiteral("version"))) {
        ciktiYaz(QStringLiteral("Velmora FMT %1\n").arg(QStringLiteral(VM_SURUM)));
        return 0;
    }

    QStringList konumlu = p.positionalArguments();
    // Comes before the choice between the --dpi and -o messages, so with --answer-sheet and --dpi
    // both given and no command, --answer-sheet is the one named.
    if ((konumlu.isEmpty() || !AltKomutAdlari.contains(konumlu.first())) && p.isSet(QStringLiteral("answer-sheet")))
        return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "--answer-sheet yalnız render komutuyla kullanılır"));
    if (konumlu.isEmpty() || !AltKomutAdlari.contains(konumlu.first()))
        return kullanimHatasi(p.isSet(QStringLiteral("dpi"))
                                  ? QCoreApplication::translate("KomutSatiri", "--dpi yalnız render komutuyla kullanılır")
                                  : QCoreApplication::translate("KomutSatiri", "-o yalnız summary, render, read ve split komutlarıyla kullanılır"));
    // From here on `konumlu` holds only the operands, and the size checks below count files.
    const QString komut = konumlu.takeFirst();
    // Kept apart from the value, since an empty `cikti` alone cannot tell a missing -o from -o "".
    const bool ciktiVar = p.isSet(QStringLiteral("output"));
    const QString cikti = p.value(QStringLiteral("output"));
    if (komut != QLatin1String("render") && p.isSet(QStringLiteral("dpi")))
        return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "--dpi yalnız render komutuyla kullanılır"));
    if (komut != QLatin1String("render") && p.isSet(QStringLiteral("answer-sheet")))
        return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "--answer-sheet yalnız render komutuyla kullanılır"));

    // The parser goes along because the values of --csv, --blank and --multi are not read here.
    if (komut == QLatin1String("read") || komut == QLatin1String("split"))
        return okumaKomutuCalistir(komut, konumlu, p);
    if (komut == QLatin1String("check")) {
        if (ciktiVar)
            return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "check sorunları standart çıktıya yazar; -o almaz"));
        if (konumlu.isEmpty())
            return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "check: denetlenecek en az bir FMT dosyası verin"));
        return checkKomutu(konumlu);
    }
    if (komut == QLatin1String("summary")) {
        if (konumlu.size() != 1)
            return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "summary: tek bir FMT dosyası verin"));
        // summaryKomutu takes an empty name as standard output, so -o "" is refused here instead
        // of quietly printing there.
        if (ciktiVar && cikti.isEmpty())
            return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "summary: -o için bir dosya adı verin"));
        return summaryKomutu(konumlu.first(), cikti);
    }
    // Only render is left. An empty `cikti` covers both a missing -o and an empty one, as the page
    // has no standard output form.
    if (konumlu.size() != 1 || cikti.isEmpty())
        return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "render: tek bir FMT dosyası ve -o ile bir .pdf ya da .png dosyası verin"));
    // The part after the last dot, in lower case, picks the format: "form.v2.PDF" gives "pdf".
    const QString tur = QFileInfo(cikti).suffix().toLower();
    if (tur != QLatin1String("pdf") && tur != QLatin1String("png"))
        return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "render: çıktı dosyasının uzantısı .pdf ya da .png olmalı: \"%1\"").arg(cikti));
    int dpi = VarsayilanDpi;
    if (p.isSet(QStringLiteral("dpi"))) {
        // toInt clears `sayi` for text that is no whole number, such as "300.5"; "49" and "601"
        // are numbers but fall outside 50 to 600, whose ends are both accepted.
        bool sayi = false;
        dpi = p.value(QStringLiteral("dpi")).toInt(&sayi);
        if (!sayi || dpi < EnAzDpi || dpi > EnCokDpi)
            return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "render: --dpi %1 ile %2 arasında bir tamsayı olmalı")
                                      .arg(EnAzDpi)
                                      .arg(EnCokDpi));
        // Checked after the range, so "--dpi 40" with a .pdf output is told about the range first.
        // A valid value with a PDF is refused, not ignored.
        if (tur != QLatin1String("png"))
            return kullanimHatasi(QCoreApplication::translate("KomutSatiri", "render: --dpi yalnız PNG çıktısı için verilir; PDF sayfası vektördür"));
    }
    // For a PDF `dpi` is still the default, and renderKomutu uses it only when drawing a PNG.
    return renderKomutu(konumlu.first(), cikti, tur == QLatin1String("png"), dpi,
                        p.isSet(QStringLiteral("answer-sheet")));
}
