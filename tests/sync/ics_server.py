#!/usr/bin/env python3
"""A small HTTP server for the subscription tests: serves the .ics files of a
folder with ETags, and a few answers a published calendar link can give.

Usage: ics_server.py FOLDER LOGFILE
Prints the port it listens on (127.0.0.1, a free port) as its first line.

  /NAME.ics         the file FOLDER/NAME.ics; its ETag is a hash of the bytes
                    and If-None-Match with that ETag answers 304
  /error.html       an HTML error page with status 200, as some hosts send
  /huge.ics         100 MB of iCalendar-looking text with a Content-Length
  /huge-unsized.ics the same without a Content-Length (ends with the connection)
  /redirect/PATH    302 to http://localhost:PORT/PATH (another host name)
Every request appends "METHOD PATH AUTHORIZATION IF-NONE-MATCH" to LOGFILE.
"""
import hashlib
import http.server
import os
import sys

FOLDER = sys.argv[1]
LOG = sys.argv[2]
HUGE = 100 * 1024 * 1024


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(LOG, "a", encoding="utf-8") as log:
            log.write("%s %s %s %s\n" % (self.command, self.path,
                                         self.headers.get("Authorization", "-"),
                                         self.headers.get("If-None-Match", "-")))
        if self.path == "/error.html":
            body = b"<html><body><h1>Calendar not available</h1></body></html>"
            self.answer(200, "text/html; charset=utf-8", body)
        elif self.path.startswith("/huge"):
            self.send_response(200)
            self.send_header("Content-Type", "text/calendar")
            if self.path == "/huge.ics":
                self.send_header("Content-Length", str(HUGE))
            self.end_headers()
            chunk = b"BEGIN:VCALENDAR\r\n" + b"X" * (1024 * 1024 - 17)
            try:
                for _ in range(HUGE // len(chunk)):
                    self.wfile.write(chunk)
            except (BrokenPipeError, ConnectionResetError):
                pass
        elif self.path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", "http://localhost:%d/%s" % (
                self.server.server_address[1], self.path[len("/redirect/"):]))
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            name = os.path.basename(self.path)
            path = os.path.join(FOLDER, name)
            if not name.endswith(".ics") or not os.path.isfile(path):
                self.answer(404, "text/plain", b"not found")
                return
            with open(path, "rb") as f:
                body = f.read()
            etag = '"%s"' % hashlib.sha256(body).hexdigest()[:16]
            if self.headers.get("If-None-Match") == etag:
                self.send_response(304)
                self.send_header("ETag", etag)
                self.end_headers()
                return
            self.answer(200, "text/calendar; charset=utf-8", body, etag)

    def answer(self, status, kind, body, etag=None):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        if etag:
            self.send_header("ETag", etag)
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
