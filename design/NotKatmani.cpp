/*
 * Draws a design's notes (captions, texts, pictures and what follows the fields) over the sheet
 * and lets the user select, move, edit and delete them with the mouse, the Delete key and menus.
 * The layer takes no mouse events itself: filters on the surface, the grid and the window feed
 * eventFilter, which picks the note and selects it. A command copies the model's SayfaNotlari,
 * changes the copy and hands it back through notlariDegistir with a step name. The model's signals
 * then place the frame again and repaint. The selection is kept as kind, field and index, and is
 * looked up afresh before use because the notes can change under it.
 */
#include "design/NotKatmani.h"

#include "common/Komut.h"
#include "design/AlanKatmani.h"
#include "design/ControlHandler.h"
#include "dialogs/NotDuzenleyici.h"
#include "sheet/AlanHesabi.h"
#include "sheet/GeriAlKomutlari.h"
#include "sheet/NotCizimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Blocks a new text or picture starts with, in cells (a text's height and
// a longer line's width are its own).
constexpr QSize YeniMetin(12, 2);
constexpr QSize YeniResim(4, 4);

// Identity is kind, field and index. Cells and text are left out, so a note that was moved or
// reworded still matches, but after a removal the same index can mean the next note.
bool ayniNot(const NotYeri &a, const NotYeri &b)
{
    return a.tur == b.tur && a.alan == b.alan && a.sira == b.sira;
}

// Other kinds are painted but cannot be picked with the mouse or framed; they follow their field.
bool secilebilir(NotTuru t)
{
    return t == NotTuru::Baslik || t == NotTuru::Metin || t == NotTuru::Resim;
}

// A new block at a cell, kept inside the sheet's columns.
QRect yeniBlok(QPoint hucre, QSize boyut)
{
    // The width must not exceed SutunAdedi, or clamp would get an upper bound below 0. A block 12
    // wide asked for at the last column starts at SutunAdedi - 12. Rows are bounded at the top
    // only.
    const int x = std::clamp(hucre.x(), 0, geo::SutunAdedi - boyut.width());
    return QRect(QPoint(x, std::max(hucre.y(), 0)), boyut);
}

} // namespace

// Built anew from the model on every call. The order of the list is the painting order, which
// notNoktada relies on.
QList<NotYeri> NotKatmani::yerler() const
{
    // A design without notes of its own is the layout as the window has
    // always shown it; the first note shows all of them, the fields' default
    // captions too, as the answer sheet prints them.
    if (m_model.notlar().varsayilan())
        return {};
    return notYerleri(m_model);
}

// The surface must already sit in its final window here: window() is asked once for the key
// filter, and a later move to another window would leave the filter behind. The model and the area
// layer are only referred to, so they must outlive this object.
NotKatmani::NotKatmani(TasarimModeli &model, QWidget *yuzey, QWidget *izgara, const AlanKatmani *alanlar, QWidget *ust,
                       QMenu *alanMenusu, QMenu *izgaraMenusu, std::function<double()> olcekVer)
    : QWidget(yuzey), m_model(model), m_yuzey(yuzey), m_alanlar(alanlar), m_olcek(std::move(olcekVer))
{
    setObjectName(QStringLiteral("NotKatmani"));
    // The layer covers the whole surface, so without this it would take the presses meant for the
    // areas and the grid below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(yuzey->rect());
    if (ust)
        stackUnder(ust);

    // The frame is a child of the surface, not of this layer: the mouse transparency set above
    // also covers a widget's children, and the frame could not be dragged.
    m_cerceve = new TControlHandler(yuzey);
    m_cerceve->setObjectName(QStringLiteral("NotCercevesi"));
    // While the frame is dragged only the preview moves, snapped to cells. The model is left
    // alone, so a drag does not leave an undo step for each mouse move.
    connect(m_cerceve, &TControlHandler::dikdortgenDegisiyor, this, [this](int, const QRect &yer) {
        m_onizleme = geo::piksedenHucre(geo::sayfaDikdortgeni(yer, olcek()));
        update();
    });
    // The frame's pixels become cells and the note is placed there in one step. The frame is then
    // put back explicitly, because seciliyiYerlestir returns without a model signal when the cells
    // are the same, and the frame would stay between cells.
    connect(m_cerceve, &TControlHandler::controlChanged, this, [this](int) {
        komut(window(), [this] {
            const QRect hucreler = geo::piksedenHucre(geo::sayfaDikdortgeni(m_cerceve->kontrolDikdortgeni(), olcek()));
            m_onizleme.reset();
            seciliyiYerlestir(hucreler);
            cerceveyiKoy();
            update();
        });
    });

    // A design whose notes are all defaults shows none: the layer stays
    // hidden, and a paint of the sheet passes it by.
    setHidden(m_model.notlar().varsayilan());
    // Undo and redo can bring notes back or take them away, so both the visibility and the
    // selection are worked out again here.
    connect(&m_model, &TasarimModeli::notlarDegisti, this, [this] {
        setHidden(m_model.notlar().varsayilan());
        cerceveyiKoy();
        update();
    });
    // Captions, numbers and boxes follow their fields.
    connect(&m_model, &TasarimModeli::alanDegisti, this, [this] {
        cerceveyiKoy();
        update();
    });
    // The selection must go with the old design: its kind and index could match an unrelated note
    // in the one just opened.
    connect(&m_model, &TasarimModeli::acildi, this, [this] {
        setHidden(m_model.notlar().varsayilan());
        sec(std::nullopt);
        update();
    });

    // The window hands its events to its own filters first; these are
    // installed later and so run before them.
    yuzey->installEventFilter(this);
    if (izgara)
        izgara->installEventFilter(this);
    window()->installEventFilter(this);

    if (alanMenusu) {
        alanMenusu->addSeparator();
        QAction *a = alanMenusu->addAction(tr("Başlık ve Numaralar..."));
        a->setObjectName(QStringLiteral("NotDuzenle1"));
        // The field is read when the item is chosen, not when the menu is built. A right press on
        // an area has made it the active one by then.
        connect(a, &QAction::triggered, this,
                [this] { komut(window(), [this] { alanNotlariniDuzenle(m_model.AktifAlanNo()); }); });
    }
    if (izgaraMenusu) {
        izgaraMenusu->addSeparator();
        QAction *metin = izgaraMenusu->addAction(tr("Metin Ekle..."));
        metin->setObjectName(QStringLiteral("MetinEkle1"));
        // m_menuHucresi was stored by fare when the context menu event passed through, before the
        // grid's own menu came up.
        connect(metin, &QAction::triggered, this, [this] { komut(window(), [this] { metinEkle(m_menuHucresi); }); });
        QAction *resim = izgaraMenusu->addAction(tr("Resim Ekle..."));
        resim->setObjectName(QStringLiteral("ResimEkle1"));
        connect(resim, &QAction::triggered, this, [this] { komut(window(), [this] { resimEkle(m_menuHucresi); }); });
    }
}

// Pictures are drawn with this folder, hence the repaint; the file dialog of resimEkle starts in
// it too.
void NotKatmani::setKlasor(const QString &klasor)
{
    m_klasor = klasor;
    update();
}

QRect NotKatmani::ekranYeri(const QRect &hucreler) const
{
    return geo::ekranDikdortgeni(geo::hucredenPiksel(hucreler), olcek());
}

// The inverse of the one-step shift in paintEvent: where kes gives 3 the column is 2. The strip
// left of cell 0 gives -1, which yeniBlok brings back to 0.
QPoint NotKatmani::hucre(QPoint yuzeyNoktasi) const
{
    const QPoint s = geo::sayfaya(yuzeyNoktasi, olcek());
    return QPoint(geo::kes(s.x()) - 1, geo::kes(s.y()));
}

std::optional<NotYeri> NotKatmani::notNoktada(QPoint yuzeyNoktasi) const
{
    // Areas win over notes: where a note lies under an area, the press belongs to the area.
    if (m_alanlar && m_alanlar->alanAt(yuzeyNoktasi) != 0)
        return std::nullopt;
    const QList<NotYeri> hepsi = yerler();
    // Searched backwards, since the note painted last lies on top and is the one the user sees.
    for (auto i = hepsi.crbegin(); i != hepsi.crend(); ++i)
        if (secilebilir(i->tur) && ekranYeri(i->hucreler).contains(yuzeyNoktasi))
            return *i;
    return std::nullopt;
}

// Returns the note as the model has it now, with its present cells, not the stored copy. The
// result is empty once the note is gone.
std::optional<NotYeri> NotKatmani::seciliNot() const
{
    if (!m_secili)
        return std::nullopt;
    for (const NotYeri &y : yerler())
        if (ayniNot(y, *m_secili))
            return y;
    return std::nullopt;
}

// A kind that cannot be selected clears the selection. The note must already be in the model,
// because cerceveyiKoy drops a selection it cannot find there.
void NotKatmani::sec(const std::optional<NotYeri> &yer)
{
    m_secili = yer && secilebilir(yer->tur) ? yer : std::nullopt;
    m_onizleme.reset();
    cerceveyiKoy();
}

void NotKatmani::cerceveyiKoy()
{
    // A model signal that arrives in mid-drag must not pull the frame back from under the mouse.
    if (m_cerceve->surukleniyor())
        return;
    const std::optional<NotYeri> yer = seciliNot();
    if (!yer) {
        m_secili.reset();
        m_cerceve->birak();
        return;
    }
    m_secili = yer;
    m_cerceve->setOlcek(olcek());
    // The frame serves one note at a time, so its number is a constant, and the handlers connected
    // to it ignore the number.
    m_cerceve->setControl(1, ekranYeri(yer->hucreler));
}

// ---- Commands -------------------------------------------------------------------

void NotKatmani::alanNotlariniDuzenle(int n)
{
    const std::optional<Alan> alan = m_model.alan(n);
    if (!alan)
        return;
    const AlanNotu once = m_model.notlar().alan(n);
    AlanNotuDuzenleyici dlg(once, m_model.satir(n)[FsAd], alan->duzen == 0, window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const AlanNotu sonra = dlg.deger();
    if (sonra == once)
        return;
    // The step is named after what changed: numbers or boxes alone, or the
    // caption (with whatever else changed with it).
    AlanNotu yalnizNumara = once;
    yalnizNumara.soruNumaralari = sonra.soruNumaralari;
    yalnizNumara.ilkSoru = sonra.ilkSoru;
    AlanNotu yalnizKutu = once;
    yalnizKutu.yazmaKutulari = sonra.yazmaKutulari;
    // Each trial copy is the old note with one group of values taken from the new. If it equals
    // the new note, nothing else changed. When numbers and boxes both change, neither copy matches
    // and the step gets the caption's name.
    const char *adim = sonra == yalnizNumara ? geriAl::SoruNumaralari
                     : sonra == yalnizKutu   ? geriAl::YazmaKutulari
                                             : geriAl::BaslikDuzenle;
    // An entry that is back at its defaults is taken out of the map instead of being stored.
    SayfaNotlari notlar = m_model.notlar();
    if (sonra.varsayilan())
        notlar.alanlar.remove(n);
    else
        notlar.alanlar.insert(n, sonra);
    m_model.notlariDegistir(notlar, geriAl::ad(adim));
}

void NotKatmani::metinEkle(QPoint hucre)
{
    MetinBlogu blok;
    blok.hucreler = yeniBlok(hucre, YeniMetin);
    MetinBloguDuzenleyici dlg(blok, window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Text of nothing but spaces adds no block and makes no undo step.
    blok = dlg.deger();
    if (blok.metin.trimmed().isEmpty())
        return;
    // Its first size shows all of what was typed: as wide as the usual new
    // block or its longest line, as high as its lines.
    blok.hucreler = yeniBlok(hucre, notCizimi::metinHucreleri(blok, YeniMetin.width(), geo::SutunAdedi));
    SayfaNotlari notlar = m_model.notlar();
    notlar.metinler.append(blok);
    m_model.notlariDegistir(notlar, geriAl::ad(geriAl::MetinEkle));
    // Selected after the change, when the model's list has the block. With two texts before, the
    // new one has index 2, the last of the local copy.
    sec(NotYeri{NotTuru::Metin, 0, int(notlar.metinler.size() - 1), blok.hucreler, blok.metin});
}

// A caller that passes a file skips the dialog; a cancelled dialog leaves the name empty and
// nothing is added.
void NotKatmani::resimEkle(QPoint hucre, QString dosya)
{
    if (dosya.isEmpty())
        dosya = QFileDialog::getOpenFileName(window(), tr("Resim Ekle"), m_klasor,
                                             tr("Resimler (*.png *.svg);;Tüm dosyalar (*)"));
    if (dosya.isEmpty())
        return;
    SayfaNotlari notlar = m_model.notlar();
    const ResimBlogu blok{yeniBlok(hucre, YeniResim), dosya};
    notlar.resimler.append(blok);
    m_model.notlariDegistir(notlar, geriAl::ad(geriAl::ResimEkle));
    sec(NotYeri{NotTuru::Resim, 0, int(notlar.resimler.size() - 1), blok.hucreler, QString()});
}

void NotKatmani::seciliyiDuzenle()
{
    const std::optional<NotYeri> yer = seciliNot();
    if (!yer)
        return;
    if (yer->tur == NotTuru::Baslik) {
        alanNotlariniDuzenle(yer->alan);
        return;
    }
    // Pictures have no editor, so a double click on one only selects it.
    if (yer->tur != NotTuru::Metin)
        return;
    SayfaNotlari notlar = m_model.notlar();
    MetinBloguDuzenleyici dlg(notlar.metinler.at(yer->sira), window());
    if (dlg.exec() != QDialog::Accepted)
        return;
    notlar.metinler[yer->sira] = dlg.deger();
    m_model.notlariDegistir(notlar, geriAl::ad(geriAl::MetinDuzenle));
}

// Removes a text or picture, or hides a caption. The [] lookup gives a field without an entry of
// its own a default one to carry the hidden mark.
void NotKatmani::seciliyiSil()
{
    const std::optional<NotYeri> yer = seciliNot();
    if (!yer)
        return;
    SayfaNotlari notlar = m_model.notlar();
    const char *adim = nullptr;
    if (yer->tur == NotTuru::Metin) {
        notlar.metinler.removeAt(yer->sira);
        adim = geriAl::MetinSil;
    } else if (yer->tur == NotTuru::Resim) {
        notlar.resimler.removeAt(yer->sira);
        adim = geriAl::ResimSil;
    } else {
        // A caption is hidden, not lost: the field keeps its name.
        notlar.alanlar[yer->alan].baslikGoster = false;
        adim = geriAl::BaslikDuzenle;
    }
    // Cleared before the change: removing text 1 of 0 to 2 turns text 2 into text 1, and the
    // signal handler would then frame that one as still selected.
    sec(std::nullopt);
    m_model.notlariDegistir(notlar, geriAl::ad(adim));
}

// An empty rectangle or unchanged cells make no step, so a click on the frame without a move
// leaves the undo list alone. A moved caption gets cells of its own, which "Yerine Koy" takes away
// again.
void NotKatmani::seciliyiYerlestir(const QRect &hucreler)
{
    const std::optional<NotYeri> yer = seciliNot();
    if (!yer || hucreler.isEmpty() || hucreler == yer->hucreler)
        return;
    SayfaNotlari notlar = m_model.notlar();
    if (yer->tur == NotTuru::Metin)
        notlar.metinler[yer->sira].hucreler = hucreler;
    else if (yer->tur == NotTuru::Resim)
        notlar.resimler[yer->sira].hucreler = hucreler;
    else if (yer->tur == NotTuru::Baslik)
        notlar.alanlar[yer->alan].baslikHucreleri = hucreler;
    else
        return;
    // A change of size counts as resizing even if the corner moved too: 12x2 at column 3 pulled to
    // 10x2 at column 5 is a resize.
    const bool boyut = hucreler.size() != yer->hucreler.size();
    m_model.notlariDegistir(notlar, geriAl::ad(boyut ? geriAl::NotBoyutlandir : geriAl::NotTasi));
}

// ---- Drawing and the mouse --------------------------------------------------------

void NotKatmani::paintEvent(QPaintEvent *event)
{
    const SayfaNotlari &notlar = m_model.notlar();
    QList<NotYeri> hepsi = yerler();
    if (hepsi.isEmpty())
        return;
    QPainter p(this);
    p.setClipRegion(event->region());
    // Scaled before the shift, so that the shift grows with the zoom: at scale 2 cell 0 starts 2 *
    // Adim screen pixels in. In the other order it would stay at Adim.
    p.scale(olcek(), olcek());
    // Sheet pixels from the grid's origin, where areas have cell 0 on screen.
    p.translate(geo::Adim, 0);
    // The preview replaces the cells in this local list only; the model keeps the old ones until
    // the drag ends.
    for (NotYeri &y : hepsi) {
        if (m_onizleme && m_secili && ayniNot(y, *m_secili))
            y.hucreler = *m_onizleme;
        notCizimi::notCiz(p, y, notlar, m_klasor);
    }
}

bool NotKatmani::eventFilter(QObject *nesne, QEvent *olay)
{
    // False is returned so that the surface still handles its own resize.
    if (nesne == m_yuzey && olay->type() == QEvent::Resize) {
        // The surface is resized at every zoom step.
        setGeometry(m_yuzey->rect());
        cerceveyiKoy();
        return false;
    }
    if (nesne == window()) {
        // Delete is swallowed only while a note is selected; otherwise it goes on to the window's
        // own handling.
        if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Delete && seciliNot()) {
            komut(window(), [this] { seciliyiSil(); });
            return true;
        }
        return false;
    }
    if (auto *w = qobject_cast<QWidget *>(nesne))
        return fare(w, olay);
    return false;
}

// True keeps the event from the widget it was meant for. A press on a note also claims the moves
// and releases that follow, so the grid never sees half of a gesture.
bool NotKatmani::fare(QWidget *alici, QEvent *olay)
{
    switch (olay->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *e = static_cast<QMouseEvent *>(olay);
        // The event may come from the grid, whose coordinates are its own, while notes are looked
        // up in the surface's.
        const std::optional<NotYeri> yer = notNoktada(alici->mapTo(m_yuzey, e->position().toPoint()));
        if (!yer) {
            // A press anywhere else (an area, the grid) ends the note's
            // selection, so that Delete then goes to what was pressed.
            if (m_secili)
                sec(std::nullopt);
            return false;
        }
        m_basili = true;
        sec(yer);
        if (olay->type() == QEvent::MouseButtonDblClick && e->button() == Qt::LeftButton)
            komut(window(), [this] { seciliyiDuzenle(); });
        return true;
    }
    case QEvent::MouseMove:
        return m_basili;
    case QEvent::MouseButtonRelease: {
        // Read before the flag is cleared, so the last release is swallowed too. buttons() no
        // longer holds the released button: with left and right down, letting go of right keeps
        // the claim until left is up.
        const bool benim = m_basili;
        if (static_cast<QMouseEvent *>(olay)->buttons() == Qt::NoButton)
            m_basili = false;
        return benim;
    }
    case QEvent::ContextMenu: {
        auto *c = static_cast<QContextMenuEvent *>(olay);
        const QPoint nokta = alici->mapTo(m_yuzey, c->pos());
        // Stored even when no note is hit, because the grid's menu opens next and places new
        // blocks at this cell.
        m_menuHucresi = hucre(nokta);
        const std::optional<NotYeri> yer = notNoktada(nokta);
        if (!yer)
            return false;
        // The menu's edit and delete items work on the selection, so it must be set before they
        // can be chosen.
        sec(yer);
        notMenusu(*yer, c->globalPos());
        return true;
    }
    default:
        return false;
    }
}

void NotKatmani::notMenusu(const NotYeri &yer, QPoint genelKonum)
{
    // popup returns at once, so the menu has to outlive this function; it deletes itself on
    // closing.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("NotMenusu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The helper uses local references only while the menu is being filled. The connected lambda
    // copies the command, since it runs after this function has returned; the field number below
    // is captured by value for the same reason.
    const auto ekle = [&](const QString &metin, const char *ad, std::function<void()> is) {
        QAction *a = menu->addAction(metin);
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, [this, is] { komut(window(), is); });
        return a;
    };
    if (yer.tur == NotTuru::Baslik) {
        ekle(tr("Başlık ve Numaralar..."), "NotDuzenle", [this] { seciliyiDuzenle(); });
        ekle(tr("Başlığı Gizle"), "NotSil", [this] { seciliyiSil(); });
        QAction *yerine = ekle(tr("Yerine Koy"), "BaslikYerineKoy", [this, n = yer.alan] {
            SayfaNotlari notlar = m_model.notlar();
            notlar.alanlar[n].baslikHucreleri.reset();
            m_model.notlariDegistir(notlar, geriAl::ad(geriAl::NotTasi));
        });
        // Offered only when the caption has cells of its own; without them it is already in its
        // default place.
        yerine->setEnabled(m_model.notlar().alan(yer.alan).baslikHucreleri.has_value());
    } else {
        if (yer.tur == NotTuru::Metin)
            ekle(tr("Metni Düzenle..."), "NotDuzenle", [this] { seciliyiDuzenle(); });
        ekle(yer.tur == NotTuru::Metin ? tr("Metni Sil") : tr("Resmi Sil"), "NotSil", [this] { seciliyiSil(); });
    }
    menu->popup(genelKonum);
}
