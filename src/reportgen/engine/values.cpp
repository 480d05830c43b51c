/*
 * Turns a field's data into the text that the page shows. format_value picks the formatter for the
 * kind of data: literals pass through, record fields are decoded by record_text from the record
 * buffers, and date calls go by report_date_function to expand_date. Date and time of the run come
 * from the one start moment in the context, so they do not change from page to page. Record values
 * follow whatever the buffers hold at the time of the call.
 */
#include "reportgen/engine/values.h"

#include "office/dates.h"
#include "platform/base/strings.h"

namespace qv::reportgen {
namespace {

using office::packed_date;

constexpr std::size_t MAX_FUNCTION_RESULT = 160;

// Takes the bytes from the field's offset on without looking at its length; the offset must lie
// within the file's buffer.
template <stored_layout Value>
Value value_of(const record_field& field, const record_buffers& records) {
    return from_bytes<Value>(const_byte_span(records[field.file]).subspan(field.offset));
}

// The type letter decides how the bytes are read, and an unknown letter gives an empty text. Only
// 'f' uses the decimals: 1234.5 with 2 of them becomes 1234.50.
std::string record_text(const record_field& field, int decimals, const record_buffers& records) {
    switch (field.type) {
        case 's': {
            // What a text field holds ends at its first zero byte.
            const const_byte_span bytes =
                const_byte_span(records[field.file]).subspan(field.offset, field.length);
            return std::string(until_zero(as_characters(bytes)));
        }
        case 'i': return format("%d", value_of<le<std::int16_t>>(field, records).value());
        case 'd': return format("%ld", long{value_of<le<std::int32_t>>(field, records).value()});
        case 'f':
            return format("%.*f", decimals, double{value_of<le<float>>(field, records).value()});
        case 'j': {
            const auto date = value_of<packed_date>(field, records);
            // Padded with zeros, so 7 March 2004 is "03/07/04"; the run date in format_value pads
            // with blanks and gives " 3/ 7/ 4".
            return format("%02d/%02d/%02d", date.month, date.day, date.year % 100);
        }
        default: return {};
    }
}

struct date_parts {
    int day;
    int month;
    int year;
    std::string_view weekday;  // empty for what is no calendar date
};

// A percent sign takes the next character as its code; an unknown code, or a percent sign at the
// very end, adds nothing. For 7 March 2004 %T/%D/%Y gives "03/07/2004" and %t/%d/%y gives " 3/ 7/
// 4". The length is cut after the expansion, not while it runs.
std::string expand_date(std::string_view pattern, const date_parts& date) {
    constexpr std::size_t SHORT_NAME = 3;
    const std::string_view month = office::month_name(date.month);
    std::string result;
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        if (pattern[index] != '%') {
            result += pattern[index];
            continue;
        }
        switch (++index < pattern.size() ? pattern[index] : '\0') {
            case 'D': result += format("%02d", date.day); break;
            case 'd': result += format("%2d", date.day); break;
            case 'T': result += format("%02d", date.month); break;
            case 't': result += format("%2d", date.month); break;
            case 'M': result += month; break;
            case 'm': result += month.substr(0, SHORT_NAME); break;
            case 'W': result += date.weekday; break;
            // An empty weekday stays empty here, as substr from 0 is valid on it.
            case 'w': result += date.weekday.substr(0, SHORT_NAME); break;
            case 'Y': result += format("%4d", date.year); break;
            case 'y': result += format("%2d", date.year % 100); break;
            default: break;
        }
    }
    return result.substr(0, MAX_FUNCTION_RESULT);
}

}  // namespace

std::string run_time_text(const platform::local_time& time) {
    constexpr int NOON = 12;
    // Hours 0 and 12 both show as 12: 00:07:00 is "12: 7: 0 AM", and 13:05:09 is " 1: 5: 9 PM".
    const int hour = time.hour % NOON == 0 ? NOON : time.hour % NOON;
    return format("%2d:%2d:%2d %cM", hour, time.minute, time.second, time.hour < NOON ? 'A' : 'P');
}

std::string report_date_function(const date_call& call, const value_context& context) {
    if (std::holds_alternative<run_date>(call.date)) {
        const platform::local_time& day = context.started;
        return expand_date(call.format,
                           {day.day, day.month, day.year, office::weekday_name(day.weekday)});
    }
    if (const auto* const field = std::get_if<record_field>(&call.date)) {
        // The weekday is worked out only for a real calendar date; for anything else the numbers
        // are still shown and the name is left out.
        const auto date = value_of<packed_date>(*field, context.records);
        const std::string_view weekday = office::is_calendar_date(date)
                                             ? office::weekday_name(office::weekday_of(date))
                                             : std::string_view();
        return expand_date(call.format, {date.day, date.month, date.year, weekday});
    }
    return {};
}

std::string format_value(const report_field& field, const value_context& context) {
    // One overload for each kind of data; std::visit does not compile if a kind is added without
    // one.
    struct formatter {
        const report_field& field;
        const value_context& context;

        std::string operator()(const literal_text& literal) const { return literal.characters; }
        std::string operator()(const record_field& source) const {
            std::string text = record_text(source, field.decimals, context.records);
            // An amount that its field cannot hold, or that is no number, is a row of stars:
            // cut, it would read as another number.
            if (source.type == 'f' &&
                (std::ssize(text) > field.size ||
                 text.find_first_not_of("-.0123456789") != std::string::npos)) {
                // At size 6 with 2 decimals, 12345.5 becomes 12345.50, which is 8 characters and
                // so six stars. The character test catches the letters of inf and nan.
                return repeated(field.size, '*');
            }
            // Texts and whole numbers that are too long go out uncut; the page engine cuts them to
            // the field.
            return text;
        }
        std::string operator()(run_date) const {
            const platform::local_time& day = context.started;
            return format("%2d/%2d/%2d", day.month, day.day, day.year % 100);
        }
        std::string operator()(run_time) const { return run_time_text(context.started); }
        std::string operator()(page_number) const { return format("%d", context.page); }
        std::string operator()(const date_call& call) const {
            return report_date_function(call, context);
        }
        std::string operator()(no_function) const { return {}; }
    };
    return std::visit(formatter{field, context}, field.data);
}

}  // namespace qv::reportgen
