// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace tarvik::testing {

// Runs f on a thread and waits a few seconds for it. A writer that opened the
// pipe fifo and blocks there (waiting for a reader) is released by opening the
// pipe for reading, so a faulty writer fails the test instead of hanging it.
// Returns whether f returned by itself.
inline bool returnsWithoutBlocking(const std::function<void()>& f, const QString& fifo)
{
    std::packaged_task<void()> task(f);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool prompt = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    int reader = -1;
    if (!prompt)
        reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    worker.join();
    if (reader >= 0)
        ::close(reader);
    return prompt;
}

} // namespace tarvik::testing
