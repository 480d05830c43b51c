// A run of a report: the view's records through the script's fields onto pages of text, one page
// at a time, so that memory does not grow with the number of records.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/record_calls.h"
#include "reportgen/engine/values.h"

namespace qv::reportgen {

// Where the records come from: each Get fills the view's record buffer.
class record_walk {
public:
    virtual ~record_walk() = default;
    virtual btrv_status get_first() = 0;
    virtual btrv_status get_next() = 0;
};

// Where the pages go. A page that cannot be written stops the run.
class page_output {
public:
    virtual ~page_output() = default;
    [[nodiscard]] virtual bool write_page(std::string_view bytes) = 0;
};

// How the pages are written out: a printer gets CR LF and a form feed, a file plain lines.
struct page_setup {
    channel_kind kind = channel_kind::file;
    int top_offset = 0;   // blank lines above each page
    int left_offset = 0;  // blanks before each line
};

struct run_outcome {
    btrv_status read_status = BTRV_OK;  // of a Get that failed for another reason than the end
    bool output_failed = false;
    int pages = 0;
};

// One run: header, the flow over the records, footer, page by page.
run_outcome run_report(const report_description& report, const page_setup& setup,
                       record_buffers& records, record_walk& view, page_output& output,
                       const platform::local_time& started);

// The bytes of one page as the channel takes them; nothing for a serial channel.
std::string page_bytes(std::string_view page, int width, const page_setup& setup);

}  // namespace qv::reportgen
