/*
 * Carries out the operations on one open record file against the store it shares with other
 * cursors. perform() sends writes, Stat and Get Position to their own methods and treats any other
 * code as a read. A read turns the caller's key into encoded bounds for an index search, or takes
 * a position from the data buffer, and the store fills current_. Reads, inserts and updates that
 * succeed end in announce_current(), which revives the current record and returns its key. Later
 * steps, updates and deletes start from current_.
 */
#include "platform/records/record_cursor.h"

namespace qv::platform {
namespace {

// Whatever is at or above the bias counts as carrying it, so larger biases have to be taken off
// before smaller ones.
bool take_bias(btrv_operation& code, btrv_bias bias) {
    const bool present = int{code} >= int{bias};
    if (present) {
        code = static_cast<btrv_operation>(int{code} - int{bias});
    }
    return present;
}

}  // namespace

btrv_status call_buffers::deliver(std::string_view bytes) const {
    // With ten bytes to return and room for four, four are copied, data_length becomes 4 and the
    // answer is BTRV_DATA_LENGTH.
    data_length = std::min(bytes.size(), data.size());
    std::ranges::copy(as_bytes(bytes).first(data_length), data.begin());
    return data_length < bytes.size() ? BTRV_DATA_LENGTH : BTRV_OK;
}

// Members are initialised in the order the class declares them: operation first holds the whole
// code, then each flag takes its bias off it. Reordering the declarations would change the result.
biased_operation::biased_operation(btrv_operation code)
    : operation(code),
      within_run(take_bias(operation, WITHIN_RUN)),
      lock(take_bias(operation, NO_WAIT_LOCK)),
      key_only(take_bias(operation, KEY_ONLY)) {}

record_cursor::~record_cursor() {
    // The record lock belongs to the store and is shared by its cursors. It is dropped here only
    // if it is still the one last taken through this cursor.
    if (store_->locks().locked() == locked_) {
        store_->locks().unlock();
    }
    store_->locks().leave();
}

btrv_status record_cursor::perform(btrv_operation code, const call_buffers& call) {
    // Checked ahead of all operations, as find_by_key() and announce_current() index the keys with
    // this number unchecked.
    if (call.key_number < 0 || call.key_number >= std::ssize(store_->keys())) {
        return BTRV_INVALID_KEY_NUMBER;
    }
    switch (code) {
        case BTRV_INSERT: return read_only_ ? BTRV_READ_ONLY : insert(call);
        case BTRV_UPDATE: return read_only_ ? BTRV_READ_ONLY : update(call);
        case BTRV_DELETE: return read_only_ ? BTRV_READ_ONLY : erase();
        case BTRV_STAT: return stat(call);
        case GET_POSITION: return get_position(call);
        default: return get(biased_operation(code), call);
    }
}

btrv_status record_cursor::get(const biased_operation& request, const call_buffers& call) {
    const btrv_status status =
        request.operation == GET_DIRECT ? find_direct(request, call) : find_by_key(request, call);
    // After a failed locking read no record stays locked, not even one locked earlier, and locked_
    // becomes NO_POSITION. A read without the lock bias leaves both alone.
    if (request.lock) {
        if (status != BTRV_OK) {
            store_->locks().unlock();
        }
        locked_ = store_->locks().locked();
    }
    if (status != BTRV_OK) {
        return status;
    }
    announce_current(call);
    return request.key_only ? BTRV_OK : call.deliver(current_.data);
}

btrv_status record_cursor::find_by_key(const biased_operation& request, const call_buffers& call) {
    const record_key& key = store_->keys()[call.key_number];
    const btrv_operation operation = request.operation;
    const bool restricted = request.within_run || operation == GET_EQUAL;
    const bool takes_key =
        restricted || operation == GET_GREATER_OR_EQUAL || operation == GET_LESS_OR_EQUAL;
    // Without a key the start is empty: Get First then begins below all entries, and Get Last gets
    // a bound of FF bytes above them all.
    const std::optional<std::string> start = key.encode(takes_key ? call.key : std::string_view());
    if (!start) {
        return BTRV_KEY_TOO_SHORT;
    }

    key_search search;
    search.key_number = call.key_number;
    search.required_start = restricted ? *start : std::string();
    switch (operation) {
        case GET_FIRST:
        case GET_EQUAL:
        case GET_GREATER_OR_EQUAL: search.bound = *start; break;
        case GET_LAST:
        case GET_LESS_OR_EQUAL:
            search.forwards = false;
            search.bound = key.bound_after(*start);
            break;
        case GET_NEXT:
        case GET_PREVIOUS:
            // Not has_current(): a deleted record keeps its data and position, so stepping from
            // its old place still works.
            if (current_.position == NO_POSITION) {
                return BTRV_NO_CURRENT_RECORD;
            }
            search.forwards = operation == GET_NEXT;
            // The entry is rebuilt for the key named in this call, which may differ from the one
            // the record was read by. Going forward, the bound must pass the entry itself, or the
            // search would return the current record again.
            search.bound = key.entry_for(current_.data, current_.position);
            if (search.forwards) {
                search.bound = key.bound_after(std::move(search.bound));
            }
            break;
        default: return BTRV_INVALID_OPERATION;
    }
    const btrv_status status = store_->find(search, request.lock, current_);
    // Running out of entries means no match for Get Equal, but the end of the run or file for the
    // others.
    return status == BTRV_END_OF_FILE && operation == GET_EQUAL ? BTRV_KEY_NOT_FOUND : status;
}

btrv_status record_cursor::find_direct(const biased_operation& request, const call_buffers& call) {
    if (call.data.size() < sizeof(record_position)) {
        return BTRV_INVALID_POSITION;
    }
    return store_->find_at(from_bytes<le<record_position>>(call.data), request.lock, current_);
}

btrv_status record_cursor::get_position(const call_buffers& call) const {
    const le<record_position> position = current_.position;
    return has_current() ? call.deliver(as_characters(bytes_of(position))) : BTRV_NO_CURRENT_RECORD;
}

btrv_status record_cursor::stat(const call_buffers& call) const {
    file_spec spec;
    const btrv_status status = store_->describe(spec);
    return status != BTRV_OK ? status : call.deliver(spec.to_bytes());
}

btrv_status record_cursor::insert(const call_buffers& call) {
    // Built apart from current_, so a refused insert leaves the current record untouched.
    stored_record record{.data = std::string(as_characters(call.data))};
    if (const btrv_status status = store_->insert(record); status != BTRV_OK) {
        return status;
    }
    current_ = std::move(record);
    announce_current(call);
    return call.deliver(current_.data);
}

btrv_status record_cursor::update(const call_buffers& call) {
    if (!has_current()) {
        return BTRV_NO_CURRENT_RECORD;
    }
    const btrv_status status = store_->update(current_, as_characters(call.data));
    if (status == BTRV_OK) {
        // The next step computes its bound from this data, so after a changed key value it goes on
        // from the new place.
        current_.data = as_characters(call.data);
        announce_current(call);
    }
    return status;
}

btrv_status record_cursor::erase() {
    if (!has_current()) {
        return BTRV_NO_CURRENT_RECORD;
    }
    const btrv_status status = store_->erase(current_);
    if (status == BTRV_OK) {
        // Only the flag changes; Update, Delete and Get Position now refuse, while Next and
        // Previous still use the data.
        current_deleted_ = true;
        if (store_->locks().locked() == current_.position) {
            store_->locks().unlock();
        }
    }
    return status;
}

void record_cursor::announce_current(const call_buffers& call) {
    current_deleted_ = false;
    store_->keys()[call.key_number].copy_value(current_.data, call.key);
}

}  // namespace qv::platform
