// Qt's locks, wait conditions and event hand-overs as ThreadSanitizer sees
// them, for the PAVOLEN_TSAN build: Qt's libraries are not built with
// ThreadSanitizer, so a QMutex taken in our code (QMutexLocker calls the
// library's QMutex::lock) or an event posted to another thread orders
// nothing in its eyes, and every access they guard would read as a race.
//
// Each test program defines the entry points below; its calls, and the calls
// between Qt's libraries, reach these definitions first. They call Qt's own
// (found with dlvsym) and tell ThreadSanitizer the order they create:
// release before a lock is let go, an event posted or a signal emitted;
// acquire after a lock is taken, a wait returns or an event is delivered.
// Queued signals are ordered through one shared address, since the event
// Qt makes for them is never seen here: a delivered queued call is ordered
// after every signal emitted before it (more order than Qt promises, so a
// race across a queued signal can be missed, never invented).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QWaitCondition>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

template <class F>
F qtEntry(const char *symbol)
{
    void *f = dlvsym(RTLD_NEXT, symbol, "Qt_5");
    if (!f) {
        std::fprintf(stderr, "qtsync: %s not found in Qt\n", symbol);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

#define QT_ENTRY(type, symbol) static const auto real = qtEntry<type>(symbol)

char queuedCalls; // the address queued signals are ordered through

} // namespace

// ---- QMutex and QBasicMutex ----

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_ENTRY(void (*)(QMutex *), "_ZN6QMutex4lockEv");
    real(this);
    __tsan_acquire(this);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_ENTRY(bool (*)(QMutex *, int), "_ZN6QMutex7tryLockEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QMutex::unlock() noexcept
{
    QT_ENTRY(void (*)(QMutex *), "_ZN6QMutex6unlockEv");
    __tsan_release(this);
    real(this);
}

void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    QT_ENTRY(void (*)(QBasicMutex *), "_ZN11QBasicMutex12lockInternalEv");
    real(this);
    __tsan_acquire(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    QT_ENTRY(bool (*)(QBasicMutex *, int), "_ZN11QBasicMutex12lockInternalEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept
{
    QT_ENTRY(void (*)(QBasicMutex *), "_ZN11QBasicMutex14unlockInternalEv");
    __tsan_release(this);
    real(this);
}

// ---- QReadWriteLock ----

void QReadWriteLock::lockForRead()
{
    QT_ENTRY(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock11lockForReadEv");
    real(this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    QT_ENTRY(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock12lockForWriteEv");
    real(this);
    __tsan_acquire(this);
}

bool QReadWriteLock::tryLockForRead()
{
    QT_ENTRY(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock14tryLockForReadEv");
    const bool locked = real(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    QT_ENTRY(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock14tryLockForReadEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite()
{
    QT_ENTRY(bool (*)(QReadWriteLock *), "_ZN14QReadWriteLock15tryLockForWriteEv");
    const bool locked = real(this);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    QT_ENTRY(bool (*)(QReadWriteLock *, int), "_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool locked = real(this, timeout);
    if (locked)
        __tsan_acquire(this);
    return locked;
}

void QReadWriteLock::unlock()
{
    QT_ENTRY(void (*)(QReadWriteLock *), "_ZN14QReadWriteLock6unlockEv");
    __tsan_release(this);
    real(this);
}

// ---- QWaitCondition: the lock is let go while waiting, taken again after ----

bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    QT_ENTRY(bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer), "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, deadline);
    __tsan_acquire(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    QT_ENTRY(bool (*)(QWaitCondition *, QMutex *, unsigned long), "_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_release(lockedMutex);
    const bool woken = real(this, lockedMutex, time);
    __tsan_acquire(lockedMutex);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, QDeadlineTimer deadline)
{
    QT_ENTRY(bool (*)(QWaitCondition *, QReadWriteLock *, QDeadlineTimer),
             "_ZN14QWaitCondition4waitEP14QReadWriteLock14QDeadlineTimer");
    __tsan_release(lockedReadWriteLock);
    const bool woken = real(this, lockedReadWriteLock, deadline);
    __tsan_acquire(lockedReadWriteLock);
    __tsan_acquire(this);
    return woken;
}

bool QWaitCondition::wait(QReadWriteLock *lockedReadWriteLock, unsigned long time)
{
    QT_ENTRY(bool (*)(QWaitCondition *, QReadWriteLock *, unsigned long), "_ZN14QWaitCondition4waitEP14QReadWriteLockm");
    __tsan_release(lockedReadWriteLock);
    const bool woken = real(this, lockedReadWriteLock, time);
    __tsan_acquire(lockedReadWriteLock);
    __tsan_acquire(this);
    return woken;
}

void QWaitCondition::wakeOne()
{
    QT_ENTRY(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeOneEv");
    __tsan_release(this);
    real(this);
}

void QWaitCondition::wakeAll()
{
    QT_ENTRY(void (*)(QWaitCondition *), "_ZN14QWaitCondition7wakeAllEv");
    __tsan_release(this);
    real(this);
}

// ---- QSemaphore ----

void QSemaphore::acquire(int n)
{
    QT_ENTRY(void (*)(QSemaphore *, int), "_ZN10QSemaphore7acquireEi");
    real(this, n);
    __tsan_acquire(this);
}

bool QSemaphore::tryAcquire(int n)
{
    QT_ENTRY(bool (*)(QSemaphore *, int), "_ZN10QSemaphore10tryAcquireEi");
    const bool got = real(this, n);
    if (got)
        __tsan_acquire(this);
    return got;
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    QT_ENTRY(bool (*)(QSemaphore *, int, int), "_ZN10QSemaphore10tryAcquireEii");
    const bool got = real(this, n, timeout);
    if (got)
        __tsan_acquire(this);
    return got;
}

void QSemaphore::release(int n)
{
    QT_ENTRY(void (*)(QSemaphore *, int), "_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    real(this, n);
}

// ---- Events and signals ----

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    QT_ENTRY(void (*)(QObject *, QEvent *, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(event);
    real(receiver, event, priority);
}

bool QObject::event(QEvent *e)
{
    QT_ENTRY(bool (*)(QObject *, QEvent *), "_ZN7QObject5eventEP6QEvent");
    __tsan_acquire(e);
    if (e->type() == QEvent::MetaCall)
        __tsan_acquire(&queuedCalls);
    return real(this, e);
}

void QMetaObject::activate(QObject *sender, const QMetaObject *m, int localSignalIndex, void **argv)
{
    QT_ENTRY(void (*)(QObject *, const QMetaObject *, int, void **),
             "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&queuedCalls);
    real(sender, m, localSignalIndex, argv);
}
