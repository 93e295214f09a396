#include "sheet/TasarimModeli.h"

#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"

TasarimModeli::TasarimModeli(TasarimVerisi &veri, QObject *parent) : QObject(parent), m_veri(veri) {}

const QString &TasarimModeli::baslik() const
{
    static const QString bos;
    return m_veri.FmtSatirlari.isEmpty() ? bos : m_veri.FmtSatirlari.first()[0];
}

void TasarimModeli::setAlanSayisi(int n)
{
    m_veri.AlanSayisi = std::max(n, 0);
}

void TasarimModeli::setAktifAlanNo(int n)
{
    if (m_aktif == n)
        return;
    m_aktif = n;
    emit aktifAlanDegisti(n);
}

FmtSatiri TasarimModeli::satirKopyasi(int n) const
{
    return n >= 0 && n < m_veri.FmtSatirlari.size() ? m_veri.FmtSatirlari[n] : FmtSatiri();
}

std::optional<Alan> TasarimModeli::alan(int n) const
{
    const auto i = m_alanlar.constFind(n);
    if (i == m_alanlar.constEnd())
        return std::nullopt;
    return *i;
}

void TasarimModeli::alanKoy(int n, const Alan &a)
{
    if (n < 1)
        return;
    m_alanlar.insert(n, a);
    emit alanDegisti(n);
}

void TasarimModeli::alanKaldir(int n)
{
    if (m_alanlar.remove(n) > 0)
        emit alanDegisti(n);
}

void TasarimModeli::setSorunluAlanlar(const QSet<int> &alanlar)
{
    if (m_sorunlu == alanlar)
        return;
    m_sorunlu = alanlar;
    emit sorunluAlanlarDegisti();
}

AlanDurumu TasarimModeli::durum(int n) const
{
    return {satirKopyasi(n), alan(n)};
}

void TasarimModeli::setDurum(int n, const AlanDurumu &d)
{
    if (n < 1)
        return;
    m_veri.satir(n) = d.satir;
    if (d.alan)
        m_alanlar.insert(n, *d.alan);
    else
        m_alanlar.remove(n);
    emit alanDegisti(n);
}

QStringList TasarimModeli::geriYaz(int tmSayi, bool tmSolda)
{
    return geriYazim(
        m_veri,
        [this](int n) {
            const auto a = m_alanlar.constFind(n);
            return a == m_alanlar.constEnd() ? QRect() : geo::hucredenPiksel(a->hucreler);
        },
        tmSayi, tmSolda);
}
