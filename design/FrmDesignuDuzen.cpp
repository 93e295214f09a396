// The design window as desktop editors work: a toolbar with the commands and
// the zoom, a status bar that says what a command did or why it was refused,
// rulers that stay in view, the columns the form may not use shaded and
// refused, the keyboard's copy, cut, paste, duplicate, nudge and edit, and
// moving an area by dragging its inside.

#include "design/FrmDesignu.h"

#include "common/Komut.h"
#include "design/AlanKatmani.h"
#include "design/Cetvel.h"
#include "design/ControlHandler.h"
#include "design/DurtmeKomutu.h"
#include "design/OlcekliResim.h"
#include "design/ResimKutusu.h"
#include "design/SutunSiniri.h"
#include "design/TasarimAraclari.h"
#include "document/FmtSatiri.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/SayfaGeometrisi.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Nudges closer together than this are one burst and one undo step.
constexpr int DurtmeAraligi = 1000;

// Rows an area may cover: the form's, or the pictures' when it has none.
int satirAdedi(int tmSayi)
{
    return tmSayi >= 1 ? tmSayi : geo::ResimSatirAdedi;
}

} // namespace

GolgeliSutunlar::GolgeliSutunlar(QWidget *ebeveyn) : QWidget(ebeveyn)
{
    setObjectName(QStringLiteral("golgeliSutunlar"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GolgeliSutunlar::setBantlar(const QList<QRect> &bantlar)
{
    if (bantlar == m_bantlar)
        return;
    m_bantlar = bantlar;
    update();
}

void GolgeliSutunlar::paintEvent(QPaintEvent *event)
{
    // Begun only for a band the paint meets: most paints of the sheet (a
    // drag step's strips) miss them.
    std::optional<QPainter> p;
    for (const QRect &r : std::as_const(m_bantlar)) {
        const QRegion bolge = event->region() & r;
        if (bolge.isEmpty())
            continue;
        if (!p)
            p.emplace(this);
        const qreal dpr = aygitPikselOrani(*p);
        // The grey and its hatching are laid on a picture once per size: a
        // hatched brush blended over the whole band at every paint cost more
        // than all the areas' tiles of the view together.
        if (m_resim.size() != r.size() * dpr || m_resim.devicePixelRatio() != dpr) {
            m_resim = QImage(r.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            m_resim.setDevicePixelRatio(dpr);
            m_resim.fill(Qt::transparent);
            QPainter c(&m_resim);
            const QRect yer(QPoint(0, 0), r.size());
            c.fillRect(yer, QColor(128, 128, 128, 110));
            c.fillRect(yer, QBrush(QColor(90, 90, 90, 90), Qt::BDiagPattern));
        }
        parcaParcaCiz(*p, bolge, r.topLeft(), m_resim);
    }
}

// ---- Building ---------------------------------------------------------------------

void TFrmDesign::araclariKur()
{
    m_araclar = new TasarimAraclari(this);
    TasarimAraclari &a = *m_araclar;

    auto *dikey = qobject_cast<QVBoxLayout *>(layout());
    auto *yatay = qobject_cast<QHBoxLayout *>(dikey->itemAt(0)->layout());

    // Rulers above and left of the scroll box: everything inside the box
    // keeps its place; the rulers take their room from the box's view.
    a.sutunCetveli = new Cetvel(Cetvel::Sutunlar, this);
    a.satirCetveli = new Cetvel(Cetvel::Satirlar, this);
    auto *kose = new QWidget(this);
    kose->setFixedSize(a.satirCetveli->sizeHint().width(), a.sutunCetveli->sizeHint().height());
    const int yer = yatay->indexOf(kutu);
    yatay->removeWidget(kutu);
    auto *izgara = new QGridLayout;
    izgara->setContentsMargins(0, 0, 0, 0);
    izgara->setSpacing(0);
    izgara->addWidget(kose, 0, 0);
    izgara->addWidget(a.sutunCetveli, 0, 1);
    izgara->addWidget(a.satirCetveli, 1, 0);
    izgara->addWidget(kutu, 1, 1);
    yatay->insertLayout(yer, izgara);
    connect(kutu->horizontalScrollBar(), &QScrollBar::valueChanged, a.sutunCetveli, &Cetvel::setKaydirma);
    connect(kutu->verticalScrollBar(), &QScrollBar::valueChanged, a.satirCetveli, &Cetvel::setKaydirma);

    a.golge = new GolgeliSutunlar(yuzey);
    a.golge->stackUnder(Image3);

    // The keys the sheet takes before its scroll box does.
    kutu->installEventFilter(this);

    // ---- Commands ----
    const auto eylem = [this](const QString &metin, const char *ad, const QKeySequence &tus,
                              const std::function<void()> &is) {
        auto *e = new QAction(metin, this);
        e->setObjectName(QString::fromLatin1(ad));
        if (!tus.isEmpty()) {
            e->setShortcut(tus);
            e->setShortcutContext(Qt::WindowShortcut);
            e->setToolTip(QStringLiteral("%1 (%2)").arg(metin, tus.toString(QKeySequence::NativeText)));
        }
        addAction(e);
        connect(e, &QAction::triggered, this, [this, is] { komut(this, is); });
        return e;
    };
    a.kaydet = eylem(tr("Kaydet"), "kaydetEylemi", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { kaydetKomutu(); });
    a.kes = eylem(tr("Kes"), "kesEylemi", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { alaniKopyala(true); });
    a.kopyala = eylem(tr("Kopyala"), "kopyalaEylemi", QKeySequence(Qt::CTRL | Qt::Key_C),
                      [this] { alaniKopyala(false); });
    a.yapistir = eylem(tr("Yapıştır"), "yapistirEylemi", QKeySequence(Qt::CTRL | Qt::Key_V),
                       [this] { alaniYapistir(false); });
    a.cogalt = eylem(tr("Çoğalt"), "cogaltEylemi", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { alaniYapistir(true); });
    // Delete and Enter are the window's keys (keyPressEvent, sayfaTusu).
    a.sil = eylem(tr("Sil"), "silEylemi", {}, [this] {
        if (SeciliAlan < 1)
            secimYokYaz(tr("Silinecek alan seçili değil"));
        AlanSil1Click();
    });
    a.sil->setToolTip(tr("Seçili alanı sil (Delete)"));
    a.duzenle = eylem(tr("Satırı Düzenle"), "duzenleEylemi", {}, [this] { secileniDuzenle(); });
    a.duzenle->setToolTip(tr("Seçili alanın FMT satırını düzenle (Enter, çift tıklama)"));
    // "Hafızaya Kopyala" keeps the whole field too, for Ctrl+V.
    connect(HafzayaKopyala1, &QAction::triggered, this, [this] {
        if (const std::optional<Alan> al = m_model->alan(SeciliAlan); SeciliAlan > 0 && al) {
            m_araclar->pano = m_model->durum(SeciliAlan);
            m_araclar->panoNotu = m_model->notlar().alan(SeciliAlan);
            m_araclar->sonYapistirilan = al->hucreler;
        }
    });

    // Where a frame drag (or a drag of the inside) left the area.
    connect(Cerceve, &TControlHandler::controlChanged, this, [this](int n) {
        const std::optional<Alan> al = m_model->alan(n);
        if (!al || geo::hucredenPiksel(al->hucreler) == geo::sayfaDikdortgeni(Cerceve->eskiDikdortgen(), m_olcek))
            return;
        const SatirSutun olcu = alanOlcusu(al->hucreler, m_model->ayar().TMSolda);
        durumYaz(tr("Alanın yeri: satır %1-%2, sütun %3-%4")
                     .arg(olcu.basSat)
                     .arg(olcu.bitSat)
                     .arg(olcu.basSut)
                     .arg(olcu.bitSut));
        // Columns the reader will not see: the warning stands instead.
        sutunlarIcinUyar(al->hucreler);
    });

    // Undo and redo name the step they take.
    const auto adimlariGoster = [this] {
        GeriAl->setEnabled(m_geriAl->canUndo());
        Yinele->setEnabled(m_geriAl->canRedo());
        GeriAl->setToolTip(m_geriAl->canUndo() ? tr("Geri Al: %1").arg(m_geriAl->undoText()) : tr("Geri Al"));
        Yinele->setToolTip(m_geriAl->canRedo() ? tr("Yinele: %1").arg(m_geriAl->redoText()) : tr("Yinele"));
    };
    connect(m_geriAl, &QUndoStack::indexChanged, this, adimlariGoster);
    // Any change of the design makes a message about the design before it
    // ("Kaydedildi", where a field was) stale; the command that made the
    // change, undo and redo say their own afterwards.
    connect(m_geriAl, &QUndoStack::indexChanged, this, [this] {
        if (m_araclar)
            m_araclar->durumCubugu->clearMessage();
    });
    connect(m_geriAl, &QUndoStack::cleanChanged, this, adimlariGoster);
    adimlariGoster();

    a.aracCubugu = new QToolBar(this);
    a.aracCubugu->setObjectName(QStringLiteral("aracCubugu"));
    a.aracCubugu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    a.aracCubugu->setAutoFillBackground(true);
    QPalette gri = a.aracCubugu->palette();
    gri.setColor(QPalette::Window, gri.color(QPalette::Button));
    a.aracCubugu->setPalette(gri);
    a.aracCubugu->addAction(a.kaydet);
    a.aracCubugu->addSeparator();
    a.aracCubugu->addAction(GeriAl);
    a.aracCubugu->addAction(Yinele);
    a.aracCubugu->addSeparator();
    for (QAction *e : {a.kes, a.kopyala, a.yapistir, a.cogalt, a.sil, a.duzenle})
        a.aracCubugu->addAction(e);
    a.aracCubugu->addSeparator();
    a.aracCubugu->addAction(Uzaklastir);
    a.yuzde = new QLabel(a.aracCubugu);
    a.yuzde->setObjectName(QStringLiteral("yuzdeEtiketi"));
    a.yuzde->setAlignment(Qt::AlignCenter);
    a.yuzde->setMinimumWidth(a.yuzde->fontMetrics().horizontalAdvance(QStringLiteral("400 %")) + 12);
    a.aracCubugu->addWidget(a.yuzde);
    a.aracCubugu->addAction(Yakinlastir);
    a.aracCubugu->addAction(GercekBoyut);
    for (QAction *e : {Yakinlastir, Uzaklastir, GercekBoyut})
        e->setToolTip(QStringLiteral("%1 (%2)").arg(e->text(), e->shortcut().toString(QKeySequence::NativeText)));
    dikey->insertWidget(0, a.aracCubugu);

    a.durumCubugu = new QStatusBar(this);
    a.durumCubugu->setObjectName(QStringLiteral("durumCubugu"));
    a.durumCubugu->setSizeGripEnabled(false);
    a.durumCubugu->setAutoFillBackground(true);
    a.durumCubugu->setPalette(gri);
    dikey->addWidget(a.durumCubugu);

    // A pause ends a burst of nudges.
    a.durtmeZamani.setSingleShot(true);
    a.durtmeZamani.setInterval(DurtmeAraligi);
    connect(&a.durtmeZamani, &QTimer::timeout, this, [this] { ++m_araclar->durtmeSerisi; });

    // A design opened afresh may declare another column count.
    connect(m_model, &TasarimModeli::acildi, this, &TFrmDesign::araclariYerlestir);
    araclariYerlestir();
}

void TFrmDesign::araclariYerlestir()
{
    if (!m_araclar)
        return;
    TasarimAraclari &a = *m_araclar;
    a.yuzde->setText(QStringLiteral("%1 %").arg(m_yuzde));
    const bool solda = m_model->ayar().TMSolda;
    const int adet = sutunSiniri::bildirilen(m_model->baslik());
    a.sutunCetveli->ayarla(m_olcek, kutu->horizontalScrollBar()->value(), solda, adet);
    a.satirCetveli->ayarla(m_olcek, kutu->verticalScrollBar()->value(), solda, m_model->ayar().TMSayi);

    a.golge->setGeometry(Image1->geometry());
    QList<QRect> bantlar;
    const QRect sutunlar = sutunSiniri::kullanilmazSutunlar(adet, solda);
    if (!sutunlar.isEmpty()) {
        const QRect sayfa(geo::IzgaraSol + geo::Adim * sutunlar.left(), 0, geo::Adim * sutunlar.width(), m_izgaraYuk);
        bantlar.append(geo::ekranDikdortgeni(sayfa, m_olcek).translated(-Image1->pos()));
    }
    a.golge->setBantlar(bantlar);
}

void TFrmDesign::durumYaz(const QString &metin)
{
    if (m_araclar)
        m_araclar->durumCubugu->showMessage(metin);
}

void TFrmDesign::secimYokYaz(const QString &metin)
{
    m_secimYokIletisi = metin;
    durumYaz(metin);
}

void TFrmDesign::secimYapildi()
{
    // "... seçili değil" is not true any more.
    if (m_araclar && !m_secimYokIletisi.isEmpty() && m_araclar->durumCubugu->currentMessage() == m_secimYokIletisi)
        m_araclar->durumCubugu->clearMessage();
    m_secimYokIletisi.clear();
}

void TFrmDesign::sutunlarIcinUyar(const QRect &hucreler)
{
    // Drawing, the frame and the menu's paste have always let an area go
    // anywhere (the checks then name it); they keep doing so, and the status
    // bar says at once what the reader will not see.
    const int adet = sutunSiniri::bildirilen(m_model->baslik());
    if (!sutunSiniri::hucrelerUygun(hucreler, adet, m_model->ayar().TMSolda))
        sutunlarUygun(hucreler, tr("Uyarı"));
}

bool TFrmDesign::sutunlarUygun(const QRect &hucreler, const QString &ne)
{
    const int adet = sutunSiniri::bildirilen(m_model->baslik());
    if (sutunSiniri::hucrelerUygun(hucreler, adet, m_model->ayar().TMSolda))
        return true;
    if (adet >= geo::SutunAdedi)
        durumYaz(tr("%1: alan sayfanın %2 sütununun dışına taşıyor").arg(ne).arg(geo::SutunAdedi));
    else
        durumYaz(tr("%1: form %2 sütunlu, %3 ile %4 arasındaki sütunlar kullanılamaz")
                     .arg(ne)
                     .arg(adet)
                     .arg(adet + 1)
                     .arg(geo::SutunAdedi));
    return false;
}

// ---- Copy, cut, paste, duplicate ------------------------------------------------

namespace {

// The field's name, or when another field has it, with a suffix no other
// field has: "AD" becomes "AD_2", "AD_2" becomes "AD_3" (or the next one
// free). An empty name stays empty.
QString benzersizAd(const QString &ad, const QSet<QString> &adlar)
{
    if (ad.isEmpty() || !adlar.contains(ad))
        return ad;
    static const QRegularExpression ekli(QStringLiteral("^(.*)_(\\d+)$"));
    QString kok = ad;
    int k = 2;
    if (const QRegularExpressionMatch m = ekli.match(ad); m.hasMatch() && !m.captured(1).isEmpty()) {
        kok = m.captured(1);
        k = std::max(2, m.captured(2).toInt() + 1);
    }
    QString aday;
    do
        aday = QStringLiteral("%1_%2").arg(kok).arg(k++);
    while (adlar.contains(aday));
    return aday;
}

// How the status bar names a field.
QString alanAdi(const FmtSatiri &s, int n)
{
    return s[FsAd].isEmpty() ? TFrmDesign::tr("Alan %1").arg(n) : QStringLiteral("\"%1\"").arg(s[FsAd]);
}

} // namespace

void TFrmDesign::alaniKopyala(bool kes)
{
    if (hareketVar())
        return;
    const std::optional<Alan> a = m_model->alan(SeciliAlan);
    if (SeciliAlan < 1 || !a) {
        secimYokYaz(kes ? tr("Kesilecek alan seçili değil") : tr("Kopyalanacak alan seçili değil"));
        return;
    }
    // The context menu's paste takes the copied size from here.
    HafzayaKopyala1Click();
    m_araclar->pano = m_model->durum(SeciliAlan);
    m_araclar->panoNotu = m_model->notlar().alan(SeciliAlan);
    m_araclar->sonYapistirilan = a->hucreler;
    const QString ad = alanAdi(m_araclar->pano->satir, SeciliAlan);
    if (kes) {
        alanSil(SeciliAlan);
        durumYaz(tr("%1 kesildi").arg(ad));
    } else {
        durumYaz(tr("%1 kopyalandı").arg(ad));
    }
}

void TFrmDesign::alaniYapistir(bool cogalt)
{
    if (hareketVar())
        return;
    TasarimAraclari &a = *m_araclar;
    AlanDurumu kaynak;
    AlanNotu kaynakNotu;
    QRect yanindan;
    if (cogalt) {
        if (SeciliAlan < 1 || !m_model->alan(SeciliAlan)) {
            secimYokYaz(tr("Çoğaltılacak alan seçili değil"));
            return;
        }
        kaynak = m_model->durum(SeciliAlan);
        kaynakNotu = m_model->notlar().alan(SeciliAlan);
        yanindan = kaynak.alan->hucreler;
    } else {
        if (!a.pano || !a.pano->alan) {
            durumYaz(tr("Yapıştırılacak alan yok: önce bir alanı kopyalayın"));
            return;
        }
        kaynak = *a.pano;
        kaynakNotu = a.panoNotu;
        yanindan = a.sonYapistirilan;
    }
    const QString ne = cogalt ? tr("Alan çoğaltılmadı") : tr("Alan yapıştırılmadı");
    const QSize boyut = kaynak.alan->hucreler.size();
    const int satirlar = satirAdedi(m_model->ayar().TMSayi);
    const int adet = sutunSiniri::bildirilen(m_model->baslik());
    const bool solda = m_model->ayar().TMSolda;
    const auto sigar = [&](const QRect &r) {
        return r.top() >= 0 && r.bottom() < satirlar && sutunSiniri::hucrelerUygun(r, adet, solda);
    };

    QRect hedef;
    const QPoint imlec = Image1->mapFrom(yuzey, a.imlec);
    if (!cogalt && yuzey->underMouse() && Image1->rect().contains(imlec)) {
        // With the pointer over the grid the copy goes where it points, as
        // the context menu's paste does.
        const QPoint p = geo::sayfaya(imlec, m_olcek);
        hedef = QRect(QPoint(geo::kes(p.x()), geo::kes(p.y())), boyut);
        if (!sutunlarUygun(hedef, ne))
            return;
        if (!sigar(hedef)) {
            durumYaz(tr("%1: alan formun %2 satırının dışına taşıyor").arg(ne).arg(satirlar));
            return;
        }
    } else {
        // Otherwise beside the original (or the last copy pasted): below it,
        // above, then to either side, wherever it first fits.
        const QPoint yerler[] = {
            QPoint(yanindan.left(), yanindan.top() + yanindan.height()),
            QPoint(yanindan.left(), yanindan.top() - boyut.height()),
            QPoint(yanindan.left() + yanindan.width(), yanindan.top()),
            QPoint(yanindan.left() - boyut.width(), yanindan.top()),
        };
        for (const QPoint &p : yerler)
            if (sigar(QRect(p, boyut))) {
                hedef = QRect(p, boyut);
                break;
            }
        if (hedef.isNull()) {
            durumYaz(tr("%1: yanında alanın sığacağı yer yok").arg(ne));
            return;
        }
    }

    QSet<QString> adlar;
    for (int n : m_model->alanNumaralari())
        adlar.insert(m_model->satir(n)[FsAd]);
    AlanDurumu yeni = kaynak;
    yeni.alan->hucreler = hedef;
    yeni.satir[FsAd] = benzersizAd(kaynak.satir[FsAd], adlar);
    // The positions as the field line dialog would measure them; the
    // write-back takes them from the cells in the reader's numbering.
    const SatirSutun olcu = alanOlcusu(hedef, solda);
    konumlariYaz(yeni.satir, olcu);

    const int n = m_model->yeniNumara();
    m_model->setAktifAlanNo(n);
    // The copy's notes come with it, beside it as the original's are.
    m_model->kopyasiniKoy(n, yeni, kaynakNotu, kaynak.alan->hucreler, geriAl::ad(geriAl::AlanYapistir));
    if (!cogalt)
        a.sonYapistirilan = hedef;
    Image2Click(n);
    gorunurYap(Alanlar->alanYeri(n), 0, geo::Adim);
    durumYaz((cogalt ? tr("%1 çoğaltıldı: satır %2-%3, sütun %4-%5") : tr("%1 yapıştırıldı: satır %2-%3, sütun %4-%5"))
                 .arg(alanAdi(yeni.satir, n))
                 .arg(olcu.basSat)
                 .arg(olcu.bitSat)
                 .arg(olcu.basSut)
                 .arg(olcu.bitSut));
}

// ---- Nudge, edit, save --------------------------------------------------------------

void TFrmDesign::alaniDurt(int dx, int dy)
{
    if (hareketVar())
        return;
    const std::optional<Alan> eski = m_model->alan(SeciliAlan);
    if (SeciliAlan < 1 || !eski)
        return;
    Alan yeni = *eski;
    yeni.hucreler.translate(dx, dy);
    const int satirlar = satirAdedi(m_model->ayar().TMSayi);
    if (yeni.hucreler.top() < 0 || yeni.hucreler.bottom() >= satirlar) {
        durumYaz(tr("Alan kaydırılmadı: formun %1 satırının dışına çıkardı").arg(satirlar));
        return;
    }
    if (!sutunlarUygun(yeni.hucreler, tr("Alan kaydırılmadı")))
        return;
    TasarimAraclari &a = *m_araclar;
    // A nudge after a pause, or after another step, starts a new burst.
    if (!a.durtmeZamani.isActive())
        ++a.durtmeSerisi;
    a.durtmeZamani.start();
    AlanDurumu sonra = m_model->durum(SeciliAlan);
    sonra.alan = yeni;
    m_geriAl->push(new DurtmeKomutu(m_model, SeciliAlan, m_model->durum(SeciliAlan), sonra,
                                    geriAl::ad(geriAl::AlanTasi), a.durtmeSerisi));
    bevelKoy(geo::hucredenPiksel(yeni.hucreler));
    gorunurYap(Alanlar->alanYeri(SeciliAlan), 0, geo::Adim);
    const SatirSutun olcu = alanOlcusu(yeni.hucreler, m_model->ayar().TMSolda);
    durumYaz(tr("Alan kaydırıldı: satır %1-%2, sütun %3-%4")
                 .arg(olcu.basSat)
                 .arg(olcu.bitSat)
                 .arg(olcu.basSut)
                 .arg(olcu.bitSut));
}

void TFrmDesign::secileniDuzenle()
{
    if (hareketVar())
        return;
    if (SeciliAlan < 1 || !m_model->alan(SeciliAlan)) {
        secimYokYaz(tr("Düzenlenecek alan seçili değil"));
        return;
    }
    alanSatiriKomutu(Kip::Duzenle);
}

void TFrmDesign::kaydetKomutu()
{
    if (!kaydet) {
        durumYaz(tr("Kaydedilemedi: bu pencere kaydedemiyor"));
        return;
    }
    // A frame drag under way ends first, as closing would end it.
    Cerceve->surukleyiBitir();
    durumYaz(kaydet() ? tr("Kaydedildi") : tr("Kaydedilmedi"));
}

void TFrmDesign::imleciIzle(QPoint yuzeyNoktasi)
{
    if (m_araclar)
        m_araclar->imlec = yuzeyNoktasi;
}

bool TFrmDesign::sayfaTusu(QKeyEvent *e)
{
    const Qt::KeyboardModifiers tuslar = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Without a selected area the arrows scroll, as they always did.
        if (SeciliAlan < 1 || (tuslar != Qt::NoModifier && tuslar != Qt::ShiftModifier))
            return false;
        const int adim = tuslar == Qt::ShiftModifier ? 5 : 1;
        const int dx = e->key() == Qt::Key_Left ? -adim : e->key() == Qt::Key_Right ? adim : 0;
        const int dy = e->key() == Qt::Key_Up ? -adim : e->key() == Qt::Key_Down ? adim : 0;
        e->accept();
        komut(this, [&] { alaniDurt(dx, dy); });
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tuslar != Qt::NoModifier)
            return false;
        e->accept();
        komut(this, [this] { secileniDuzenle(); });
        return true;
    default:
        return false;
    }
}

// ---- Moving an area by its inside ----------------------------------------------------

void TFrmDesign::icTasimaBasi(QPoint yuzeyNoktasi)
{
    m_araclar->icBasili = true;
    m_araclar->icTasiniyor = false;
    m_araclar->icBasNokta = yuzeyNoktasi;
}

bool TFrmDesign::icTasimaSur(QPoint yuzeyNoktasi)
{
    TasarimAraclari &a = *m_araclar;
    if (!a.icBasili)
        return false;
    if (!a.icTasiniyor) {
        // Short of the drag distance the press is still a click.
        if ((yuzeyNoktasi - a.icBasNokta).manhattanLength() < QApplication::startDragDistance() || hareketVar())
            return false;
        const int n = m_basilanAlan;
        if (n < 1 || !Alanlar->alanVar(n))
            return false;
        Image2Click(n);
        a.icTasiniyor = true;
        Cerceve->tasimaBaslat(a.icBasNokta);
    }
    Cerceve->tasimaSur(yuzeyNoktasi);
    return true;
}

bool TFrmDesign::icTasimaBitir()
{
    TasarimAraclari &a = *m_araclar;
    const bool tasiniyor = a.icTasiniyor;
    a.icBasili = false;
    a.icTasiniyor = false;
    if (tasiniyor)
        Cerceve->surukleyiBitir();
    return tasiniyor;
}
