// The `openssl` command, run in a folder of its own: an independent maker of keys, certificates and vectors.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

class OpensslCommand {
public:
    // Answers the command's output.
    std::string Run(const std::string& arguments, std::string_view input = {}) const {
        engine::WriteFile(folder / "in", input);
        const std::string line =
            "cd '" + folder.Path().string() + "' && openssl " + arguments + " <in >out 2>log";
        if (std::system(line.c_str()) != 0)
            throw std::runtime_error(line + ": " + *engine::ReadFile(folder / "log"));
        return *engine::ReadFile(folder / "out");
    }

    // Makes "rsa.pem", whose block holds 117 bytes, and answers the Base64 of its public half.
    std::string MakeRsaKey() const {
        Run("genrsa -traditional -out rsa.pem 1024");
        return Run("base64 -A", Run("pkey -in rsa.pem -pubout -outform DER"));
    }
    std::string DecipherRsa(const std::string& base64) const {
        return Run("pkeyutl -decrypt -inkey rsa.pem", Run("base64 -d -A", base64));
    }

    // Makes NAME.crt, signed by itself, and NAME.key.
    void MakeCertificate(const std::string& name, const std::string& holder) const {
        Run("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=" + name +
            " -addext subjectAltName=" + holder + " -keyout " + name + ".key -out " + name + ".crt");
    }
    // Before any request is made.
    void Trust(const std::string& name) const {
        setenv("SSL_CERT_FILE", (folder / (name + ".crt")).c_str(), 1);
    }

    TempFolder folder;
};
