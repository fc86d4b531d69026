#pragma once
// Drawing many independent items on the machine's cores while the stream gets them in order.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zcp {

// Worker threads for the drawings of independent items: the machine's cores, at most 8.
inline int drawing_threads() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(std::min(n, 8u));
}

// Runs draw(i, s) for i = first..last, where s is an in-memory stream of the same kind as `out`,
// several items at a time, and appends each item's records to `out` in the order of i: `out` gets
// exactly the bytes of the plain loop. This holds when no item reads what another item writes
// (each writes only its own rows of the design, and its own stream). An item that throws ends the
// loop as it would have ended in order: the items before it and its own records up to the throw
// are in `out`, and its exception is thrown again. Items are drawn at most a few per thread ahead
// of the one being appended, so memory stays at a few items' records.
template <class Stream, class Draw>
void draw_in_order(Stream& out, int first, int last, Draw&& draw) {
    const int n = last - first + 1;
    if (n <= 0) return;
    const int threads = std::min(drawing_threads(), n);
    if (threads <= 1) {
        for (int i = first; i <= last; ++i) {
            draw(i, out);
            out.commit();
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
    std::condition_variable cv;
    int next = 0;      // the next item a worker takes (0-based)
    int appended = 0;  // items appended to out so far
    bool stop = false;

    auto work = [&] {
        std::unique_lock<std::mutex> lock(mu);
        for (;;) {
            cv.wait(lock, [&] { return stop || next >= n || next < appended + window; });
            if (stop || next >= n) return;
            const int k = next++;
            Slot& slot = slots[static_cast<std::size_t>(k % window)];
            lock.unlock();
            auto s = std::make_unique<Stream>();
            std::exception_ptr error;
            try {
                draw(first + k, *s);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            slot.s = std::move(s);
            slot.error = error;
            slot.done = true;
            cv.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) pool.emplace_back(work);

    std::exception_ptr error;
    {
        std::unique_lock<std::mutex> lock(mu);
        while (appended < n) {
            Slot& slot = slots[static_cast<std::size_t>(appended % window)];
            cv.wait(lock, [&] { return slot.done; });
            std::unique_ptr<Stream> s = std::move(slot.s);
            error = slot.error;
            slot = Slot();
            lock.unlock();
            try {
                out.buf() += s->str();
                out.commit();
            } catch (...) {
                if (!error) error = std::current_exception();
            }
            lock.lock();
            ++appended;
            if (error) {
                stop = true;
                break;
            }
            cv.notify_all();
        }
    }
    cv.notify_all();
    for (std::thread& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace zcp
