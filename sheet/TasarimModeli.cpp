/*
 * Holds one open form design: its settings, field lines, cells by field number and notes. Edits
 * such as degistir(), kopyasiniKoy() and notlariDegistir() compare or capture the state before and
 * push a command on the undo stack, while durumYaz(), notlarYaz() and alanNotuYaz() change the
 * data directly and emit the signal, adding no undo step. Opening a design with ac() replaces
 * everything and empties the stack. geriYaz() and geriYazNotlari() produce the lines and the notes
 * to save without altering the design.
 */
#include "sheet/TasarimModeli.h"

#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/GeriAlKomutlari.h"

#include <QUndoStack>

#include <algorithm>

TasarimModeli::TasarimModeli(QObject *parent) : QObject(parent), m_geriAl(new QUndoStack(this)) {}

TasarimModeli::~TasarimModeli()
{
    // The stack's commands point back here: they go first, while the
    // document is whole, and tell nobody.
    m_geriAl->blockSignals(true);
    // Left to the QObject parent, the stack would be deleted only after this class's members are
    // gone.
    delete m_geriAl;
    m_geriAl = nullptr;
}

void TasarimModeli::ac(const FormAyarlari &ayar, TasarimVerisi veri, QMap<int, Alan> alanlar)
{
    m_geriAl->clear();
    // Taken before the map is replaced, so fields that vanish are announced too: going from 1, 2,
    // 3 to 2, 4 emits 1 and 3, then 2 and 4.
    const QList<int> eskiler = m_alanlar.keys();
    m_ayar = ayar;
    m_veri = std::move(veri);
    m_alanlar = std::move(alanlar);
    m_alanlar.remove(0);
    // The count must reach the highest field number: with a count of 3 and a field 5 it becomes 5,
    // and yeniNumara() then gives 6 instead of a number in use.
    if (!m_alanlar.isEmpty())
        m_veri.AlanSayisi = std::max(m_veri.AlanSayisi, m_alanlar.lastKey());
    m_veri.AlanSayisi = std::max(m_veri.AlanSayisi, 0);
    m_aktif = 0;
    // Notes are dropped here, so notlariAc() has to come after ac().
    m_notlar = {};
    emit acildi();
    for (int n : eskiler)
        if (!m_alanlar.contains(n))
            emit alanDegisti(n);
    for (auto i = m_alanlar.cbegin(); i != m_alanlar.cend(); ++i)
        emit alanDegisti(i.key());
}

void TasarimModeli::notlariAc(SayfaNotlari notlar)
{
    m_notlar = std::move(notlar);
    emit notlarDegisti();
}

void TasarimModeli::notlariDegistir(const SayfaNotlari &sonra, const QString &adim)
{
    if (sonra == m_notlar)
        return;
    // QUndoStack runs the command's redo() during push, so the change is made by the time this
    // returns.
    m_geriAl->push(new NotKomutu(this, m_notlar, sonra, adim));
}

void TasarimModeli::notlarYaz(const SayfaNotlari &n)
{
    m_notlar = n;
    emit notlarDegisti();
}

void TasarimModeli::alanNotuYaz(int n, const std::optional<AlanNotu> &a)
{
    if (a)
        m_notlar.alanlar.insert(n, *a);
    else
        m_notlar.alanlar.remove(n);
    emit notlarDegisti();
}

const QString &TasarimModeli::baslik() const
{
    return m_veri.satir(0)[0];
}

int TasarimModeli::yeniNumara()
{
    return ++m_veri.AlanSayisi;
}

void TasarimModeli::setAktifAlanNo(int n)
{
    if (m_aktif == n)
        return;
    m_aktif = n;
    emit aktifAlanDegisti(n);
}

std::optional<Alan> TasarimModeli::alan(int n) const
{
    const auto i = m_alanlar.constFind(n);
    if (i == m_alanlar.constEnd())
        return std::nullopt;
    return *i;
}

AlanDurumu TasarimModeli::durum(int n) const
{
    return {satirKopyasi(n), alan(n)};
}

void TasarimModeli::degistir(int n, const AlanDurumu &sonra, const QString &adim)
{
    if (n < 1)
        return;
    const AlanDurumu once = durum(n);
    // An unchanged state still becomes a step when the number lies beyond the count.
    if (once == sonra && n <= AlanSayisi())
        return;
    m_geriAl->push(new AlanKomutu(this, n, once, sonra, adim));
}

void TasarimModeli::kopyasiniKoy(int n, const AlanDurumu &sonra, const AlanNotu &kaynakNotu,
                                 const QRect &kaynakHucreler, const QString &adim)
{
    if (n < 1)
        return;
    // A copy is a field that was not there: always a step.
    m_geriAl->push(new AlanKomutu(this, n, durum(n), sonra, kaynakNotu, kaynakHucreler, adim));
}

void TasarimModeli::alanKoy(int n, const Alan &a, const QString &adim)
{
    // Starting from the current state keeps the field's line; only its cells change.
    AlanDurumu d = durum(n);
    d.alan = a;
    degistir(n, d, adim);
}

void TasarimModeli::durumYaz(int n, const AlanDurumu &d)
{
    if (n < 1)
        return;
    // The count only grows here, so writing back an earlier state never lowers it.
    m_veri.AlanSayisi = std::max(m_veri.AlanSayisi, n);
    m_veri.satir(n) = d.satir;
    if (d.alan)
        m_alanlar.insert(n, *d.alan);
    else
        m_alanlar.remove(n);
    emit alanDegisti(n);
}

void TasarimModeli::setSorunluAlanlar(const QSet<int> &alanlar)
{
    if (m_sorunlu == alanlar)
        return;
    m_sorunlu = alanlar;
    emit sorunluAlanlarDegisti();
}

QStringList TasarimModeli::geriYaz() const
{
    return geriYaz(m_ayar.TMSayi, m_ayar.TMSolda);
}

QStringList TasarimModeli::geriYaz(int tmSayi, bool tmSolda) const
{
    // Composing a line writes its columns 0 to 3: into a copy, so reading the
    // design never changes it.
    TasarimVerisi kopya = m_veri;
    return geriYazim(
        kopya,
        [this](int n) {
            const auto a = m_alanlar.constFind(n);
            return a == m_alanlar.constEnd() ? QRect() : geo::hucredenPiksel(a->hucreler);
        },
        tmSayi, tmSolda);
}

SayfaNotlari TasarimModeli::geriYazNotlari() const
{
    SayfaNotlari yazilan;
    yazilan.metinler = m_notlar.metinler;
    yazilan.resimler = m_notlar.resimler;
    // The same lines geriYazim() writes, in the same order.
    int satir = 0;
    for (int n = 1; n <= m_veri.AlanSayisi; ++n) {
        const auto alan = m_alanlar.constFind(n);
        if (!m_veri.canli(n) || alan == m_alanlar.constEnd() || geo::hucredenPiksel(alan->hucreler).isNull())
            continue;
        // Saved notes are keyed by written line, not field number: if field 2 of 3 is skipped, the
        // note of field 3 goes under 2. A written line without a note still takes its number.
        ++satir;
        const auto a = m_notlar.alanlar.constFind(n);
        if (a != m_notlar.alanlar.constEnd() && !a->varsayilan())
            yazilan.alanlar.insert(satir, *a);
    }
    return yazilan;
}
