// A value table written as text lines to a file that the caller has opened, for people to
// read: every element followed by a comma, a line end after each array.
#include "ulk2win/convert/convert.h"
#include "ulk2win/render/render.h"

namespace {

// Large tables go out in pieces of about this size rather than one write per cell.
constexpr std::size_t kWriteChunk = 1 << 16;

struct DumpWriter {
    int handle;
    std::string pending;

    void put(std::string_view text) {
        pending += text;
        if (pending.size() >= kWriteChunk) flush();
    }
    void flush() {
        if (!pending.empty()) FWRITE(handle, pending);
        pending.clear();
    }
};

void dump(DumpWriter& out, const Value& v) {
    if (v.isArray()) {
        for (const Value& element : v.array())
            dump(out, element);
        out.put("\r\n");
    } else if (v.isNil()) {
        out.put(" ,");
    } else if (v.isText() || v.isNumber()) {
        out.put(fType2Char(v));
        out.put(",");
    }
}

}  // namespace

void fZapisiLogC(int nLog, const Value& aAra) {
    DumpWriter out{nLog, {}};
    dump(out, aAra);
    out.flush();
}
