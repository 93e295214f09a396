#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Figures of a whole process: the program or the benchmark itself started
// afresh, as a user starts it, with the allocator as it comes.

// Processor time of every thread of this process so far, user and system, in
// milliseconds (getrusage RUSAGE_SELF).
double surecIslemciMs();
// Processor time of the calling thread so far, in milliseconds.
double iplikIslemciMs();
// The most resident memory this process has held, in kB.
qint64 tepeBellekKb();
// The resident memory this process holds now, in bytes (/proc/self/statm).
qint64 yerlesikBellek();

// Starts `program` with `argumanlar`, waits for it and returns what it wrote
// on stdout. `islemciMs`, when given, receives the processor time of every
// thread of it, user and system, from start to end. A child that fails or
// exits with anything but 0 (or `beklenenCikis`) stops the benchmark.
QByteArray surecCalistir(const QString &program, const QStringList &argumanlar, double *islemciMs = nullptr,
                         int beklenenCikis = 0);
// The same with the benchmark itself as the child.
QByteArray kendiniCalistir(const QStringList &argumanlar, double *islemciMs = nullptr);
