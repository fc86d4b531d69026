#include "dxf/in_order.h"

#include <system_error>
#include <thread>

#include "dxf/usable_cpus.h"

namespace zcp {

namespace {

// Set on the pool's threads, and on a calling thread while its own part runs: drawings started
// there run on that thread alone.
thread_local bool in_pool_work = false;

class Pool;
// The pool that serves the loops started on this thread, and the threads they use (the program's
// pool and drawing_threads() when null): the part run beside has a pool of its own.
thread_local Pool* own_pool = nullptr;
thread_local int own_threads = 0;

// The program's worker threads: started when first needed, asleep between jobs, stopped at exit.
// One job at a time (the parts of the run that use it follow one another on one thread).
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mu_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void run(int helpers, const std::function<void()>& job, const std::function<void()>& own) {
        {
            std::lock_guard<std::mutex> lock(mu_);
            while (static_cast<int>(threads_.size()) < helpers) threads_.emplace_back([this] { serve(); });
            job_ = &job;
            wanted_ = helpers;
        }
        wake_.notify_all();
        in_pool_work = true;
        own();
        in_pool_work = false;
        std::unique_lock<std::mutex> lock(mu_);
        done_.wait(lock, [this] { return wanted_ == 0 && running_ == 0; });
        job_ = nullptr;
    }

private:
    void serve() {
        in_pool_work = true;
        std::unique_lock<std::mutex> lock(mu_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || wanted_ > 0; });
            if (stop_) return;
            --wanted_;
            ++running_;
            const std::function<void()>* job = job_;
            lock.unlock();
            (*job)();
            lock.lock();
            --running_;
            if (wanted_ == 0 && running_ == 0) done_.notify_all();
        }
    }

    std::mutex mu_;
    std::condition_variable wake_, done_;
    std::vector<std::thread> threads_;
    const std::function<void()>* job_ = nullptr;
    int wanted_ = 0;   // threads still to start the job
    int running_ = 0;  // threads running it
    bool stop_ = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

// The pool of the parts run beside the others (one at a time, as run_beside is called from the
// run's thread only).
Pool& beside_pool() {
    static Pool p;
    return p;
}

// The drawing threads of the program's pool.
int pool_threads() { return std::min(usable_cpus(), 8); }

// The threads of the part run beside: the CPUs that the program's pool and the two writers leave,
// at most 4; 1 (its loops plain loops) when none are left.
int beside_threads() { return std::max(1, std::min(usable_cpus() - pool_threads() - 2, 4)); }

}  // namespace

int drawing_threads() {
    if (in_pool_work) return 1;
    if (own_threads > 0) return own_threads;
    return pool_threads();
}

void run_beside(const std::function<void()>& foreground, const std::function<void()>& background) {
    if (drawing_threads() <= 1 || own_pool) {
        foreground();
        background();
        return;
    }
    std::exception_ptr background_error;
    std::thread beside;
    try {
        const int threads = beside_threads();
        beside = std::thread([&background, &background_error, threads] {
            if (threads > 1) {
                own_pool = &beside_pool();
                own_threads = threads;
            } else {
                in_pool_work = true;
            }
            try {
                background();
            } catch (...) {
                background_error = std::current_exception();
            }
        });
    } catch (const std::system_error&) {  // no thread to be had: the plain sequence
        foreground();
        background();
        return;
    }
    std::exception_ptr foreground_error;
    try {
        foreground();
    } catch (...) {
        foreground_error = std::current_exception();
    }
    beside.join();
    if (foreground_error) std::rethrow_exception(foreground_error);
    if (background_error) std::rethrow_exception(background_error);
}

void run_alongside(int helpers, const std::function<void()>& job, const std::function<void()>& own) {
    if (helpers <= 0) {
        own();
        return;
    }
    (own_pool ? *own_pool : pool()).run(helpers, job, own);
}

}  // namespace zcp
