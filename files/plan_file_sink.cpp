#include "files/plan_file_sink.h"

#include <QSaveFile>

namespace skw {

namespace {

class FileSystemSink final : public PlanFileSink {
public:
    bool open(const std::string& path) override {
        file_.setFileName(QString::fromStdString(path));
        return file_.open(QIODevice::WriteOnly) || failed();
    }
    bool write(std::string_view bytes) override {
        return file_.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) || failed();
    }
    // QSaveFile::commit flushes as well, but a flush that fails there goes
    // unreported: on a full disk the commit puts the short new file in the
    // old one's place and still succeeds. So the flush is its own step.
    bool flush() override { return file_.flush() || failed(); }
    bool commit() override { return file_.commit() || failed(); }
    std::string error() const override { return error_; }

private:
    bool failed() {
        error_ = std::to_string(int(file_.error())) + "\r\n" + file_.errorString().toStdString();
        return false;
    }

    QSaveFile file_;
    std::string error_;
};

std::function<std::unique_ptr<PlanFileSink>()>& factory() {
    static std::function<std::unique_ptr<PlanFileSink>()> f;
    return f;
}

}  // namespace

std::unique_ptr<PlanFileSink> makeFileSystemSink() { return std::make_unique<FileSystemSink>(); }

std::unique_ptr<PlanFileSink> makePlanFileSink() { return factory() ? factory()() : makeFileSystemSink(); }

void setPlanFileSinkFactory(std::function<std::unique_ptr<PlanFileSink>()> f) { factory() = std::move(f); }

}  // namespace skw
