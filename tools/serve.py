#!/usr/bin/env python3
"""Serves the built site: python3 tools/serve.py DIR [HOST] [PORT]."""
import functools
import http.server
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "build/web"
host = sys.argv[2] if len(sys.argv) > 2 else "127.0.0.1"
port = int(sys.argv[3]) if len(sys.argv) > 3 else 8080


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=root))
shown = "localhost" if host in ("127.0.0.1", "0.0.0.0") else host
print(f"¿Qué pinta? en http://{shown}:{port}/  (Ctrl+C para cortar)", flush=True)
if host == "0.0.0.0":
    print("Escuchando en todas las interfaces: abrilo desde el celu con la IP de esta máquina.", flush=True)
server.serve_forever()
