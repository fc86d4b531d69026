#pragma once
// Drawing many independent items on the machine's cores while the stream gets them in order.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zcp {

// Threads for the drawings of independent items: the CPUs the run may use, at most 8; 1 (the
// calling thread alone) inside an item or an in-order part, where the program's pool is already at
// work. With 1 every loop below is the plain loop, on the calling thread.
int drawing_threads();

// Runs job() on `helpers` threads of the program's pool (started once, on first use, and kept
// for the rest of the run) while the calling thread runs own(); returns when all have returned.
// Neither may throw.
void run_alongside(int helpers, const std::function<void()>& job, const std::function<void()>& own);

// Runs foreground() on the calling thread and, when the run may use more than one CPU, background()
// on a thread of its own at the same time; with one CPU, foreground() then background(). The
// program's pool serves the foreground's loops; the background's run on a pool of their own with
// the CPUs that the program's pool and the two writers leave (at most 4), or as plain loops on its
// thread when none are left. For two parts of the run of which neither reads what the other
// writes. Returns when both have returned, and throws as the plain sequence would: foreground's
// exception if it threw, else background's. Called inside a background part, it runs the two in turn.
void run_beside(const std::function<void()>& foreground, const std::function<void()>& background);

// Runs draw(i, s) for i = first..last, where s is an in-memory stream of the same kind as `out`,
// several items at a time, and appends each item's records to `out` in the order of i: `out` gets
// exactly the bytes of the plain loop. This holds when no item reads what another item writes
// (each writes only its own rows of the design, and its own stream). An item that throws ends the
// loop as it would have ended in order: the items before it and its own records up to the throw
// are in `out`, and its exception is thrown again. Items are drawn at most a few per thread ahead
// of the one being appended, so memory stays at a few items' records; an item's blocks become
// out's as they are (a short item's records are copied once).
//
// then(i, out), when given, runs on the calling thread right after item i's records are appended
// and before item i + 1's: the part of an item that must stay in order (it uses working tables
// shared by all items). It runs while the next items are drawn, so it must not write what they
// read nor read what they write.
template <class Stream, class Draw, class Then>
void draw_in_order(Stream& out, int first, int last, Draw&& draw, Then&& then) {
    const int n = last - first + 1;
    if (n <= 0) return;
    const int threads = std::min(drawing_threads(), n);
    if (threads <= 1) {
        for (int i = first; i <= last; ++i) {
            draw(i, out);
            then(i, out);
        }
        return;
    }
    struct Slot {
        std::unique_ptr<Stream> s;
        std::exception_ptr error;
        bool done = false;
    };
    const int window = 2 * threads;
    std::vector<Slot> slots(static_cast<std::size_t>(window));
    std::mutex mu;
    // The appender waits on item_done for the item it appends next, the workers on window_free
    // for room in the window: each change wakes only the thread it concerns.
    std::condition_variable item_done, window_free;
    int next = 0;      // the next item a worker takes (0-based)
    int appended = 0;  // items appended to out so far
    bool stop = false;

    auto work = [&] {
        std::unique_lock<std::mutex> lock(mu);
        for (;;) {
            window_free.wait(lock, [&] { return stop || next >= n || next < appended + window; });
            if (stop || next >= n) return;
            const int k = next++;
            Slot& slot = slots[static_cast<std::size_t>(k % window)];
            lock.unlock();
            std::exception_ptr error;
            try {
                // The slot's stream is kept from item to item; appending an item empties it.
                if (!slot.s) slot.s = std::make_unique<Stream>();
                draw(first + k, *slot.s);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            slot.error = error;
            slot.done = true;
            if (k == appended) item_done.notify_one();
        }
    };
    std::exception_ptr error;
    auto append = [&] {
        std::unique_lock<std::mutex> lock(mu);
        while (appended < n) {
            Slot& slot = slots[static_cast<std::size_t>(appended % window)];
            item_done.wait(lock, [&] { return slot.done; });
            error = slot.error;
            lock.unlock();
            try {
                if (slot.s) out.append(*slot.s);
                if (!error) then(first + appended, out);
            } catch (...) {
                if (!error) error = std::current_exception();
            }
            lock.lock();
            slot.done = false;
            slot.error = nullptr;
            ++appended;
            if (error) {
                stop = true;
                break;
            }
            window_free.notify_one();  // one more item may be taken
        }
        lock.unlock();
        window_free.notify_all();  // the workers waiting for room end
    };
    run_alongside(threads, work, append);
    if (error) std::rethrow_exception(error);
}

template <class Stream, class Draw>
void draw_in_order(Stream& out, int first, int last, Draw&& draw) {
    draw_in_order(out, first, last, std::forward<Draw>(draw), [](int, Stream&) {});
}

// Runs work(i) for i = first..last, several items at a time, for items that compute into rows of
// the design of their own and read nothing another item writes: the design ends as after the
// plain loop. An item that throws makes the loop throw, after every item has run, the exception of
// the first item in the loop's order that threw.
template <class Work>
void compute_in_parallel(int first, int last, Work&& work) {
    const int n = last - first + 1;
    if (n <= 0) return;
    const int threads = std::min(drawing_threads(), n);
    if (threads <= 1) {
        for (int i = first; i <= last; ++i) work(i);
        return;
    }
    std::atomic<int> next{0};
    std::mutex mu;
    int failed = n;  // the first item, in the loop's order, that threw
    std::exception_ptr error;
    auto run = [&] {
        for (int k = next++; k < n; k = next++) {
            try {
                work(first + k);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mu);
                if (k < failed) {
                    failed = k;
                    error = std::current_exception();
                }
            }
        }
    };
    run_alongside(threads - 1, run, run);
    if (error) std::rethrow_exception(error);
}

}  // namespace zcp
