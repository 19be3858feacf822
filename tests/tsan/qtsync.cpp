// Qt's locks, wait conditions and event hand-overs as ThreadSanitizer sees
// them, for the PAVOLEN_TSAN build: Qt's libraries are not built with
// ThreadSanitizer, so a QMutex taken in our code (QMutexLocker calls the
// library's QMutex::lock) or an event posted to another thread orders
// nothing in its eyes, and every access they guard would read as a race.
//
// Each test program defines the entry points below; its calls, and the calls
// between Qt's libraries, reach these definitions first. They call Qt's own
// (found with dlvsym) and tell ThreadSanitizer the order they create:
// release before a lock is let go, an event posted, a signal emitted or a
// job handed to a thread pool; acquire after a lock is taken, a wait
// returns, an event is delivered or a pooled job starts.
// Hand-overs through Qt's event queues are ordered through one shared
// address, since the events Qt makes for queued calls are never seen here:
// a delivered event is ordered after every post, signal and queued call
// made before it (more order than Qt promises, so a race across the event
// queue can be missed, never invented).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMutex>
#include <QObject>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QVariant>
#include <QWaitCondition>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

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

char handover; // the address hand-overs through the event queues are ordered by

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

// ---- Threads: what a thread did is ordered before wait() returns ----

void QThread::start(Priority priority)
{
    QT_ENTRY(void (*)(QThread *, Priority), "_ZN7QThread5startENS_8PriorityE");
    // finished() is emitted on the thread itself, just before wait() returns.
    if (!property("_tsanFinished").toBool()) {
        setProperty("_tsanFinished", true);
        QObject::connect(this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    }
    __tsan_release(&handover);
    real(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    QT_ENTRY(bool (*)(QThread *, QDeadlineTimer), "_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = real(this, deadline);
    if (finished)
        __tsan_acquire(this);
    return finished;
}

bool QThread::wait(unsigned long time)
{
    QT_ENTRY(bool (*)(QThread *, unsigned long), "_ZN7QThread4waitEm");
    const bool finished = real(this, time);
    if (finished)
        __tsan_acquire(this);
    return finished;
}

// ---- Thread pools: a job is ordered after its start() and before the
// waitForDone() that sees it done. A pooled thread runs one job after the
// other, so without this the second job's captures read as a race with the
// thread that wrote them. Each job gets its own address: jobs of one pool are
// not ordered with each other.

namespace {

// A job and the pool it runs on. It orders itself through its own address,
// which it knows without reading anything the starting thread wrote.
struct OrderedJob
{
    QThreadPool *pool;
    std::function<void()> job;

    void operator()()
    {
        __tsan_acquire(this);
        job();
        __tsan_release(pool);
    }
};

// The job wrapped, released once the wrapper is built: the caller hands the
// result straight to Qt, which moves it without copying the job.
std::function<void()> orderedJob(QThreadPool *pool, std::function<void()> job)
{
    std::function<void()> ordered = OrderedJob{pool, std::move(job)};
    __tsan_release(ordered.target<OrderedJob>());
    return ordered;
}

} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    QT_ENTRY(void (*)(QThreadPool *, std::function<void()>, int), "_ZN11QThreadPool5startESt8functionIFvvEEi");
    real(this, orderedJob(this, std::move(functionToRun)), priority);
}

bool QThreadPool::tryStart(std::function<void()> functionToRun)
{
    QT_ENTRY(bool (*)(QThreadPool *, std::function<void()>), "_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    return real(this, orderedJob(this, std::move(functionToRun)));
}

bool QThreadPool::waitForDone(int msecs)
{
    QT_ENTRY(bool (*)(QThreadPool *, int), "_ZN11QThreadPool11waitForDoneEi");
    const bool done = real(this, msecs);
    if (done)
        __tsan_acquire(this);
    return done;
}

// ---- Events, signals and queued calls ----
//
// Every event Qt delivers passes the event-notify callback: it orders the
// delivery after every post, signal and queued call made before, and what
// the receiver did before whatever follows the delivery (a blocking queued
// call's return among it).

namespace {

thread_local QEvent *forwarding = nullptr;

bool onNotify(void **data)
{
    auto *receiver = static_cast<QObject *>(data[0]);
    auto *event = static_cast<QEvent *>(data[1]);
    if (event == forwarding)
        return false; // the call below: Qt delivers it
    using Notify = bool (*)(QObject *, QEvent *);
    static const auto notify = reinterpret_cast<Notify>(
        dlvsym(RTLD_DEFAULT, "_ZN16QCoreApplication15notifyInternal2EP7QObjectP6QEvent", "Qt_5"));
    QEvent *outer = forwarding;
    forwarding = event;
    __tsan_acquire(&handover);
    *static_cast<bool *>(data[2]) = notify(receiver, event);
    __tsan_release(&handover);
    forwarding = outer;
    return true;
}

[[maybe_unused]] const bool installed = QInternal::registerCallback(QInternal::EventNotifyCallback, onNotify);

} // namespace

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    QT_ENTRY(void (*)(QObject *, QEvent *, int), "_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(&handover);
    real(receiver, event, priority);
}

void QMetaObject::activate(QObject *sender, const QMetaObject *m, int localSignalIndex, void **argv)
{
    QT_ENTRY(void (*)(QObject *, const QMetaObject *, int, void **), "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(&handover);
    real(sender, m, localSignalIndex, argv);
    __tsan_acquire(&handover); // a blocking queued slot has run
}

namespace {

// A queued or blocking call's slot object as Qt gets it. Qt keeps its own
// references to the call (in the calling function and in the event) and
// drops the last one inside its library, on whichever thread comes last,
// where the sanitizer sees neither the count nor the order. So the count Qt
// handles is this wrapper's, which only Qt touches; the caller's slot
// object is dropped here, on the thread that ran it, before a blocking
// caller is woken, and the wrapper is freed after everything done to it.
class OrderedSlot : public QtPrivate::QSlotObjectBase
{
public:
    explicit OrderedSlot(QtPrivate::QSlotObjectBase *slot) : QSlotObjectBase(&impl), m_slot(slot)
    {
        __tsan_release(this);
    }

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **args, bool *ret)
    {
        auto *ordered = static_cast<OrderedSlot *>(self);
        __tsan_acquire(ordered);
        switch (which) {
        case Call:
            ordered->m_slot->call(receiver, args);
            ordered->m_slot->destroyIfLastRef();
            ordered->m_slot = nullptr;
            __tsan_release(ordered);
            break;
        case Destroy:
            if (ordered->m_slot) // never called (its receiver went first)
                ordered->m_slot->destroyIfLastRef();
            delete ordered;
            break;
        case Compare:
            *ret = false;
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase *m_slot;
};

} // namespace

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    QT_ENTRY(bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *),
             "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    auto *ordered = new OrderedSlot(slot);
    __tsan_release(&handover);
    const bool ok = real(object, ordered, type, ret);
    __tsan_acquire(&handover); // a blocking call's slot has run
    return ok;
}
