# A hostile promotion server for bench/promotion-flood: every list holds as many games as fit under
# the game's 64 KiB bound, each with a picture address of its own that answers the same large picture.
# Prints its port on the first line, then serves until killed.
import sys
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

picture = open(sys.argv[1], "rb").read()
served = {"pictures": 0}
lock = threading.Lock()
LISTS = {"/ad/get_games": "icon", "/left_ad": "setting", "/newgame": "quit", "/ad/new_more": "more"}


def listing(name, base):
    pieces, size = [], 0
    for i in range(100000):
        ending = "b.jpg" if name == "more" and i % 10 == 0 else ".jpg"
        entry = "%s/p/%s%d%s*market://details?id=org.flood.%s%d" % (base, name, i, ending, name, i)
        if size + len(entry) + 1 > 64 * 1024 - 16:
            break
        pieces.append(entry)
        size += len(entry) + 1
    return "*".join(pieces)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        base = "http://127.0.0.1:%d" % self.server.server_port
        name = next((n for prefix, n in LISTS.items() if self.path.startswith(prefix)), None)
        if self.path.startswith("/ad/get_ad_config"):
            body = b"true*3*8*3*1*0"
        elif self.path.startswith("/p/"):
            with lock:
                served["pictures"] += 1
            body = picture
        elif self.path == "/served":
            body = str(served["pictures"]).encode()
        elif name:
            body = listing(name, base).encode()
        else:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()
