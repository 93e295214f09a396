#pragma once

#include <csignal>
#include <sys/resource.h>

// Lowers the file size limit for the life of the object, so that a write
// past it stops short as it does on a full disk, without needing one.
class DosyaBoyutuSiniri
{
public:
    explicit DosyaBoyutuSiniri(rlim_t bayt)
    {
        getrlimit(RLIMIT_FSIZE, &m_eski);
        m_eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit dar = m_eski;
        dar.rlim_cur = bayt;
        m_tamam = setrlimit(RLIMIT_FSIZE, &dar) == 0;
    }
    ~DosyaBoyutuSiniri()
    {
        setrlimit(RLIMIT_FSIZE, &m_eski);
        std::signal(SIGXFSZ, m_eskiSinyal);
    }
    DosyaBoyutuSiniri(const DosyaBoyutuSiniri &) = delete;
    DosyaBoyutuSiniri &operator=(const DosyaBoyutuSiniri &) = delete;

    bool tamam() const { return m_tamam; }

private:
    rlimit m_eski{};
    void (*m_eskiSinyal)(int) = nullptr;
    bool m_tamam = false;
};
