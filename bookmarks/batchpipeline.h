// Threads for the serial middle steps of a job done in batches: the caller
// fills batches, each step transforms them on a thread of its own, one after
// the other in the order given, and the caller takes them back in that order
// while it fills the next ones. The bookmark file runs its cipher this way,
// beside the line work on the caller's thread.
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
    using Step = std::function<void(Batch &)>;

    // Each step runs on a thread of its own, one batch at a time, in order;
    // a batch goes through the steps in the order listed. At most depth
    // batches exist at once.
    explicit BatchPipeline(std::vector<Step> steps, int depth = 4)
        : m_steps(std::move(steps))
        , m_depth(depth < 2 ? 2 : depth)
        , m_queues(m_steps.size())
    {
    }
    explicit BatchPipeline(Step step, int depth = 4)
        : BatchPipeline(std::vector<Step>{std::move(step)}, depth)
    {
    }
    BatchPipeline(const BatchPipeline &) = delete;
    BatchPipeline &operator=(const BatchPipeline &) = delete;

    ~BatchPipeline()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread &worker : m_workers)
            worker.join();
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

    // Hands a filled batch to the first step. A job whose first batch is its
    // only one starts no thread: take() runs the steps on that batch.
    void submit(Batch *batch)
    {
        ++m_inFlight;
        if (m_workers.empty() && !m_held) {
            m_held = batch;
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_held) {
                m_queues.front().push_back(m_held);
                m_held = nullptr;
            }
            m_queues.front().push_back(batch);
        }
        if (m_workers.empty()) {
            for (std::size_t step = 0; step < m_steps.size(); ++step)
                m_workers.emplace_back([this, step] { run(step); });
        }
        m_wake.notify_all();
    }

    // The oldest submitted batch, through every step, waiting for it if need
    // be; nullptr when every submitted batch has been taken.
    Batch *take()
    {
        if (m_inFlight == 0)
            return nullptr;
        --m_inFlight;
        if (m_held) {
            Batch *batch = m_held;
            m_held = nullptr;
            for (const Step &step : m_steps)
                step(*batch);
            return batch;
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_done.empty(); });
        Batch *batch = m_done.front();
        m_done.pop_front();
        return batch;
    }

    // Gives a taken batch back for acquire().
    void release(Batch *batch) { m_free.push_back(batch); }

private:
    void run(std::size_t step)
    {
        std::deque<Batch *> &queue = m_queues[step];
        std::deque<Batch *> &next = step + 1 < m_queues.size() ? m_queues[step + 1] : m_done;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this, &queue] { return m_stopping || !queue.empty(); });
            if (queue.empty())
                return;
            Batch *batch = queue.front();
            queue.pop_front();
            lock.unlock();
            m_steps[step](*batch);
            lock.lock();
            next.push_back(batch);
            m_wake.notify_all();
        }
    }

    const std::vector<Step> m_steps;
    const int m_depth;
    std::vector<std::unique_ptr<Batch>> m_all;
    std::vector<Batch *> m_free;     // caller's thread only
    Batch *m_held = nullptr;         // the first batch, before the threads run
    int m_inFlight = 0;              // submitted, not yet taken

    std::mutex m_mutex;              // guards what follows
    std::condition_variable m_wake;
    std::vector<std::deque<Batch *>> m_queues;   // waiting for each step
    std::deque<Batch *> m_done;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;   // declared last: started after the rest exists
};
