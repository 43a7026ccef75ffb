#!/usr/bin/env python3
"""A stand-in update server for the web update tests, on loopback only.

  updateserver.py ROOT WORK [--proxy-user USER --proxy-password PASSWORD]

Makes a certificate authority in WORK (with openssl), a server certificate it signed and a
self-signed one nobody trusts, then listens on 127.0.0.1 with
  https      files of ROOT, with the trusted certificate
  untrusted  the same files, with the self-signed certificate
  http       the same files over plain HTTP (redirect target)
  proxy      an HTTP CONNECT proxy that sends every tunnel to 127.0.0.1 on the port asked
             for, whatever the host name; with --proxy-user it wants Basic credentials
and prints one JSON line with the ports and the CA file. The first path segment chooses
how a file of ROOT is sent:
  /files/P     as it is, with its length
  /nolength/P  without a length header, the connection closed at the end
  /cut/P       the full length announced, half the bytes sent, then closed
  /stall/P     the full length announced, half the bytes sent, then nothing
  /endless/P   no length header and bytes without end
  /biglength/P a length of 1 GiB announced, then bytes without end
  /redirect/P  a redirect to /files/P on the plain HTTP port
Every tunnel the proxy opens is appended to WORK/proxy.log as
"CONNECT host:port <Proxy-Authorization or ->".
"""
import argparse
import base64
import http.server
import json
import os
import select
import socket
import socketserver
import ssl
import subprocess
import sys
import threading
import urllib.parse

STOP = threading.Event()


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(work):
    ca_key, ca_pem = os.path.join(work, "ca.key"), os.path.join(work, "ca.pem")
    key, csr, pem = (os.path.join(work, n) for n in ("server.key", "server.csr", "server.pem"))
    rogue_key, rogue_pem = os.path.join(work, "rogue.key"), os.path.join(work, "rogue.pem")
    ext = os.path.join(work, "server.ext")
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    openssl("req", "-x509", *ec, "-keyout", ca_key, "-out", ca_pem, "-days", "2",
            "-subj", "/CN=Kelvane Test CA")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:update.kelvane.test\n"
                "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    openssl("req", *ec, "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    openssl("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
            "-out", pem, "-days", "2", "-extfile", ext)
    openssl("req", "-x509", *ec, "-keyout", rogue_key, "-out", rogue_pem, "-days", "2",
            "-subj", "/CN=127.0.0.1", "-addext",
            "subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:update.kelvane.test")
    return ca_pem, (pem, key), (rogue_pem, rogue_key)


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    http_port = 0
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def endless(self):
        chunk = b"\0" * 65536
        try:
            while not STOP.is_set():
                self.wfile.write(chunk)
        except OSError:
            pass
        self.close_connection = True

    def do_GET(self):
        parts = urllib.parse.unquote(self.path.split("?")[0]).lstrip("/").split("/", 1)
        mode, rest = parts[0], parts[1] if len(parts) > 1 else ""
        path = os.path.realpath(os.path.join(self.root, rest))
        if mode == "redirect":
            self.send_response(302)
            self.send_header("Location", f"http://127.0.0.1:{self.http_port}/files/{rest}")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if mode not in ("files", "nolength", "cut", "stall", "endless", "biglength") \
                or not path.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(path):
            body = b"not found"
            self.send_response(404)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if mode == "endless":
            self.send_header("Connection", "close")
            self.end_headers()
            self.endless()
            return
        if mode == "biglength":
            self.send_header("Content-Length", str(1 << 30))
            self.end_headers()
            self.endless()
            return
        if mode == "nolength":
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)
            self.close_connection = True
            return
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if mode == "files":
            self.wfile.write(data)
            return
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        if mode == "stall":
            STOP.wait(60)
        self.close_connection = True


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def https_server(certificate, handler):
    server = Server(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(*certificate)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


class ProxyHandler(socketserver.StreamRequestHandler):
    expected = None
    log_path = None

    def read_head(self):
        lines = []
        while True:
            line = self.rfile.readline(65537)
            if not line:
                return None
            if line in (b"\r\n", b"\n"):
                return lines
            lines.append(line.decode("latin-1").rstrip("\r\n"))

    def handle(self):
        while True:
            head = self.read_head()
            if not head:
                return
            method, target = (head[0].split(" ") + ["", ""])[:2]
            fields = {}
            for line in head[1:]:
                name, _, value = line.partition(":")
                fields[name.strip().lower()] = value.strip()
            auth = fields.get("proxy-authorization", "-")
            with open(self.log_path, "a") as log:
                log.write(f"{method} {target} {auth}\n")
            if method != "CONNECT":
                self.wfile.write(b"HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n")
                return
            if self.expected is not None and auth != self.expected:
                self.wfile.write(b"HTTP/1.1 407 Proxy Authentication Required\r\n"
                                 b"Proxy-Authenticate: Basic realm=\"kelvane\"\r\n"
                                 b"Content-Length: 0\r\n\r\n")
                self.wfile.flush()
                continue
            port = int(target.rsplit(":", 1)[1])
            try:
                upstream = socket.create_connection(("127.0.0.1", port))
            except OSError:
                self.wfile.write(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n")
                return
            self.wfile.write(b"HTTP/1.1 200 Connection established\r\n\r\n")
            self.wfile.flush()
            self.pipe(upstream)
            return

    def pipe(self, upstream):
        client = self.connection
        sockets = [client, upstream]
        try:
            while not STOP.is_set():
                readable, _, _ = select.select(sockets, [], [], 0.5)
                for s in readable:
                    data = s.recv(65536)
                    if not data:
                        return
                    (upstream if s is client else client).sendall(data)
        except OSError:
            pass
        finally:
            upstream.close()


class ProxyServer(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("work")
    parser.add_argument("--proxy-user")
    parser.add_argument("--proxy-password", default="")
    args = parser.parse_args()
    ca, certificate, rogue = make_certificates(args.work)

    plain = Server(("127.0.0.1", 0), Handler)
    Handler.root = args.root
    Handler.http_port = plain.server_address[1]
    trusted = https_server(certificate, Handler)
    untrusted = https_server(rogue, Handler)
    ProxyHandler.log_path = os.path.join(args.work, "proxy.log")
    if args.proxy_user is not None:
        # Qt sends Basic credentials in Latin-1.
        token = base64.b64encode(f"{args.proxy_user}:{args.proxy_password}".encode("latin-1")).decode()
        ProxyHandler.expected = "Basic " + token
    proxy = ProxyServer(("127.0.0.1", 0), ProxyHandler)
    servers = [plain, trusted, untrusted, proxy]
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"https": trusted.server_address[1], "untrusted": untrusted.server_address[1],
                      "http": plain.server_address[1], "proxy": proxy.server_address[1], "ca": ca}),
          flush=True)
    # Runs until the test closes standard input or ends the process.
    try:
        sys.stdin.read()
    except KeyboardInterrupt:
        pass
    STOP.set()


if __name__ == "__main__":
    main()
