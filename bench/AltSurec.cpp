#include "bench/AltSurec.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace {

double ms(const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

double cocuklarinIslemciMs()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return ms(r.ru_utime) + ms(r.ru_stime);
}

} // namespace

double surecIslemciMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return ms(r.ru_utime) + ms(r.ru_stime);
}

double iplikIslemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

qint64 tepeBellekKb()
{
    // Not ru_maxrss: Linux carries it over from the parent's copy made by
    // fork() through exec(), so a child of a big benchmark would report the
    // benchmark's size. VmHWM is the peak of this process's own memory.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

qint64 yerlesikBellek()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> alanlar = f.readAll().split(' ');
    return alanlar.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

QByteArray surecCalistir(const QString &program, const QStringList &argumanlar, double *islemciMs, int beklenenCikis)
{
    // The kernel adds a child's times to its parent's when the child is
    // reaped: the difference around one run is that child's alone, as the
    // benchmark runs one child at a time.
    const double once = cocuklarinIslemciMs();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, argumanlar);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != beklenenCikis)
        qFatal("the benchmark's child process failed: %s %s (exit %d)", qPrintable(program),
               qPrintable(argumanlar.join(u' ')), p.exitCode());
    if (islemciMs)
        *islemciMs = cocuklarinIslemciMs() - once;
    return p.readAllStandardOutput();
}

QByteArray kendiniCalistir(const QStringList &argumanlar, double *islemciMs)
{
    return surecCalistir(QCoreApplication::applicationFilePath(), argumanlar, islemciMs);
}
