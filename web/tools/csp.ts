// SPDX-License-Identifier: GPL-3.0-or-later
// The app's Content-Security-Policy: only its own files; no eval and nothing inline (the
// WebAssembly core needs 'wasm-unsafe-eval' to compile); no request to any other origin.
export const contentSecurityPolicy = [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self'",
    "img-src 'self' blob:",
    "font-src 'self'",
    "connect-src 'self'",
    "worker-src 'self'",
    "manifest-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");

// What a server adds (a <meta> policy cannot say it).
export const headerOnlyPolicy = "frame-ancestors 'none'";
