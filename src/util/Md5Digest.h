// The MD5 digest of bytes that come in pieces, such as a download as it arrives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

class Md5Digest {
public:
    Md5Digest();
    ~Md5Digest();
    Md5Digest(const Md5Digest&) = delete;
    Md5Digest& operator=(const Md5Digest&) = delete;

    void Add(std::string_view bytes);
    // The 16 raw bytes of all that was added. Nothing may be added after.
    std::string Finish();

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> mContext;
};
