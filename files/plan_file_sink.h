#pragma once
// Where a saved plan's bytes go: a new file beside the old one, which takes
// the old one's place only once it holds every byte. Tests put a sink of
// their own in its place to make a step fail as a full disk would.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace skw {

class PlanFileSink {
public:
    // A sink dropped before its commit drops the new file; the old one stays.
    virtual ~PlanFileSink() = default;
    // Each step gives whether it succeeded; after a failure, error() says why.
    virtual bool open(const std::string& path) = 0;
    virtual bool write(std::string_view bytes) = 0;
    // Every byte written so far is in the new file.
    virtual bool flush() = 0;
    // The new file replaces the old one.
    virtual bool commit() = 0;
    // The last failure as the user is told it: its numeric code, CR LF and
    // its description.
    virtual std::string error() const = 0;
};

// The sink on the file system.
std::unique_ptr<PlanFileSink> makeFileSystemSink();

// The sink every save writes through; the file system's unless replaced.
std::unique_ptr<PlanFileSink> makePlanFileSink();
// Replaces the sink of later saves; an empty function brings back the file
// system's.
void setPlanFileSinkFactory(std::function<std::unique_ptr<PlanFileSink>()> factory);

}  // namespace skw
