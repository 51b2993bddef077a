// A second thread for the serial middle step of a three-step job: the
// caller fills batches, a worker transforms them one after the other in the
// order given, and the caller takes them back in that order while it fills
// the next ones. The bookmark file runs its cipher this way, beside the line
// work on the caller's thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

template <typename Batch>
class BatchPipeline
{
public:
    // transform runs on the worker, one batch at a time, in order. At most
    // depth batches exist at once.
    explicit BatchPipeline(std::function<void(Batch &)> transform, int depth = 4)
        : m_transform(std::move(transform))
        , m_depth(depth < 2 ? 2 : depth)
    {
    }
    BatchPipeline(const BatchPipeline &) = delete;
    BatchPipeline &operator=(const BatchPipeline &) = delete;

    ~BatchPipeline()
    {
        if (!m_worker.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_worker.join();
    }

    // An empty batch to fill, or nullptr when depth batches are out: the
    // caller then takes the oldest back first (take()). A batch comes back
    // from release() as it was, for the caller to clear.
    Batch *acquire()
    {
        if (!m_free.empty()) {
            Batch *batch = m_free.back();
            m_free.pop_back();
            return batch;
        }
        if (int(m_all.size()) >= m_depth)
            return nullptr;
        m_all.push_back(std::make_unique<Batch>());
        return m_all.back().get();
    }

    // Hands a filled batch to the worker. A job whose first batch is its
    // only one never starts the thread: that batch is transformed by take().
    void submit(Batch *batch)
    {
        ++m_inFlight;
        if (!m_worker.joinable() && !m_held) {
            m_held = batch;
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_held) {
                m_todo.push_back(m_held);
                m_held = nullptr;
            }
            m_todo.push_back(batch);
        }
        if (!m_worker.joinable())
            m_worker = std::thread([this] { run(); });
        m_wake.notify_all();
    }

    // The oldest submitted batch, transformed, waiting for it if need be;
    // nullptr when every submitted batch has been taken.
    Batch *take()
    {
        if (m_inFlight == 0)
            return nullptr;
        --m_inFlight;
        if (m_held) {
            Batch *batch = m_held;
            m_held = nullptr;
            m_transform(*batch);
            return batch;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_doneWake.wait(lock, [this] { return !m_done.empty(); });
        Batch *batch = m_done.front();
        m_done.pop_front();
        return batch;
    }

    // Gives a taken batch back for acquire().
    void release(Batch *batch) { m_free.push_back(batch); }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_todo.empty(); });
            if (m_todo.empty())
                return;
            Batch *batch = m_todo.front();
            m_todo.pop_front();
            lock.unlock();
            m_transform(*batch);
            lock.lock();
            m_done.push_back(batch);
            m_doneWake.notify_all();
        }
    }

    const std::function<void(Batch &)> m_transform;
    const int m_depth;
    std::vector<std::unique_ptr<Batch>> m_all;
    std::vector<Batch *> m_free;     // caller's thread only
    Batch *m_held = nullptr;         // the first batch, before the thread runs
    int m_inFlight = 0;              // submitted, not yet taken

    std::mutex m_mutex;              // guards what follows
    std::condition_variable m_wake;
    std::condition_variable m_doneWake;
    std::deque<Batch *> m_todo;
    std::deque<Batch *> m_done;
    bool m_stopping = false;
    std::thread m_worker;            // declared last: started after the rest exists
};
